// The match screens, 195 to 265, and the look of the highlight clips.
#include "match/match.h"
#include "shell/game_shell.h"

namespace rinkside {

void installMatchScreens(GameShell &shell) {
    match::defineMatchStart(shell);
    match::defineChancePhase(shell);
    match::defineDrawPhases(shell);
    match::defineGoalPhases(shell);
    match::registerHighlightClipArt();
}

} // namespace rinkside
