// Team-and-tactic screens 1 to 4, one per line.
#include "lineup/editor.h"
#include "lineup/names.h"
#include "shell/game_shell.h"

namespace rinkside {

void installLineupScreens(GameShell &shell) {
    for (const lineup::ScreenNames &names : lineup::screenNames()) {
        // Copied into an int that the enter callback captures by value, so each screen keeps its
        // own line after the loop moves on.
        int line = names.line;
        shell.defineScreen(names.number, lineup::lineupLayout(line),
                           [line](GameShell &s) { lineup::enterLineupScreen(s, line); });
    }
}

} // namespace rinkside
