// Play dollar, the cup, its end screens and the Result screen.
#include "competitions/competitions.h"
#include "shell/game_shell.h"

namespace rinkside {

void installCompetitionScreens(GameShell &shell) {
    definePlayDollarScreen(shell);
    definePlayCupScreen(shell);
    defineCupEndScreens(shell);
    defineResultScreen(shell);
    registerCompetitionClipArt();
}

} // namespace rinkside
