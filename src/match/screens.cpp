// The match screens.
#include "shell/game_shell.h"
#include "shell/layout_kit.h"

namespace rinkside {

void installMatchScreens(GameShell &shell) {
    for (int number : {195, 196, 205, 215, 225, 235, 245, 255, 265}) {
        platform::ScreenLayout l = layout::frame("Match", "bg_rink");
        shell.defineScreen(number, l, [](GameShell &) {});
    }
}

} // namespace rinkside
