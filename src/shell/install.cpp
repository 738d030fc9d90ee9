// The shell's own screens.
#include "shell/game_shell.h"
#include "shell/home.h"
#include "shell/instructions.h"
#include "shell/new_game.h"

namespace rinkside {

void installShellScreens(GameShell &shell) {
    defineStartScreens(shell);
    defineHomeScreen(shell);
    defineInstructionScreens(shell);
}

} // namespace rinkside
