// The shell's own screens.
#include "shell/game_shell.h"
#include "shell/home.h"
#include "shell/instructions.h"

namespace rinkside {

void defineStartScreens(GameShell &shell);

void installShellScreens(GameShell &shell) {
    defineStartScreens(shell);
    defineHomeScreen(shell);
    defineInstructionScreens(shell);
}

} // namespace rinkside
