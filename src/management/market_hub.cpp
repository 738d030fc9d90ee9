// The Sell-and-buy hub: the door to the Buy players and Sell players screens.
#include "management/layouts.h"
#include "management/management.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"

namespace rinkside::management {

namespace {

void enterMarketHub(GameShell &shell) {
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, kMarketHubScreen);
    shell.bind("buyplayers_btn", "buyplayersFrame", [&shell] { shell.enter("buyplayers"); });
    shell.bind("sellplayers_btn", "sellplayersFrame", [&shell] { shell.enter("sellplayers"); });
}

} // namespace

void defineMarketHub(GameShell &shell) { shell.defineScreen(kMarketHubScreen, hubLayout(), enterMarketHub); }

} // namespace rinkside::management
