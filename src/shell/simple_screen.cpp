/*
 * Builds, enters and registers a screen from one description. The layout is made when the screen
 * is defined; the entry work is handed over as a callback.
 */
#include "shell/simple_screen.h"

#include "shell/game_shell.h"
#include "shell/layout_kit.h"

namespace rinkside {

platform::ScreenLayout simpleScreenLayout(const SimpleScreen &screen) {
    platform::ScreenLayout l = layout::frame(screen.title);
    addNavBarControls(l, screen.bar);
    layout::addMessageLine(l);
    return l;
}

void enterSimpleScreen(GameShell &shell, const SimpleScreen &screen) {
    shell.display.setHandCursor(true);
    shell.clearMessage();
    if (screen.notice)
        shell.showMessage(*screen.notice);
    bindNavBar(shell, screen.bar);
}

void defineSimpleScreen(GameShell &shell, const SimpleScreen &screen) {
    // The lambda keeps its own copy of the description, so the caller's may go out of scope.
    shell.defineScreen(screen.number, simpleScreenLayout(screen),
                       [screen](GameShell &s) { enterSimpleScreen(s, screen); });
}

} // namespace rinkside
