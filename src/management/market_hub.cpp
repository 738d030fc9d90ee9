// The Sell-and-buy hub: the door to the Buy players and Sell players screens.
#include "management/layouts.h"
#include "management/management.h"
#include "shell/game_shell.h"

namespace rinkside::management {

void defineMarketHub(GameShell &shell) {
    shell.defineScreen(GameShell::numberOf("sellandbuyplayers"), hubLayout(), [](GameShell &s) {
        s.display.setHandCursor(true);
        s.clearMessage();
        bindNavBar(s, hubBar());
        s.bind("buyplayers_btn", "buyplayersFrame", [&s] { s.enter("buyplayers"); });
        s.bind("sellplayers_btn", "sellplayersFrame", [&s] { s.enter("sellplayers"); });
    });
}

} // namespace rinkside::management
