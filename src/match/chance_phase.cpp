// The Chance phase (196): the common step, then a wait of 1 to 5 seconds on
// the phase timer before the Possession phase.
#include <cmath>

#include "match/match.h"
#include "match/match_layout.h"
#include "shell/game_shell.h"
#include "shell/screen_numbers.h"

namespace rinkside::match {

namespace {

// funcToExec: the wait is over.
void funcToExec(GameShell &shell) { shell.enter("tilhvem"); }

void chancePhase(GameShell &shell) {
    GameState &s = shell.state;
    s.match.randomInterval = std::floor(shell.random() * 5) + 1;
    auto ms = static_cast<std::int32_t>(s.match.randomInterval) * 1000;
    s.timers.phaseTimer = shell.scheduler.createTimer(ms, 1, [&shell] { funcToExec(shell); });
    shell.scheduler.startTimer(s.timers.phaseTimer);
    commonStep(shell, kChancePhaseScreen);
}

} // namespace

void defineChancePhase(GameShell &shell) {
    shell.defineScreen(kChancePhaseScreen, matchLayout(kChancePhaseScreen), chancePhase);
}

} // namespace rinkside::match
