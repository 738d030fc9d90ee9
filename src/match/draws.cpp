// The Possession phase (205), the Attack phase (215) and the Defence phase
// (225). Each runs the common step, takes one difference from the on-ice
// totals as that step left them, sets its band and draws once; the next
// screen follows at once.
#include "match/draws.h"

#include <cmath>

#include "match/match.h"
#include "match/match_layout.h"
#include "shell/game_shell.h"
#include "shell/screen_numbers.h"

namespace rinkside::match {

int bandBoundary(double d, const BandLimits &limits) {
    double size = std::fabs(d);
    int row = 11;
    for (int i = 0; i < 10; ++i) {
        if (size <= limits[static_cast<std::size_t>(i)]) {
            row = i + 1;
            break;
        }
    }
    return 120 - 10 * row;
}

Bands bandsFor(double d, const BandLimits &limits) {
    if (d == 0)
        return {{1, 114}, {115, 230}};
    double k = bandBoundary(d, limits);
    if (d > 0)
        return {{k + 1, 230}, {1, k}};
    return {{1, k}, {k + 1, 230}};
}

int drawOneTo230(double r) { return static_cast<int>(std::floor(r * 230)) + 1; }

bool inBand(int x, const DrawBand &band) { return band.low <= x && x <= band.high; }

namespace {

// tilhvem: the club attacks when x lies in its possession band.
void possessionPhase(GameShell &shell) {
    commonStep(shell, kPossessionPhaseScreen);
    GameState &s = shell.state;
    double spiltotaltilhvem = s.onIce.midfieldTotal - s.opponent.midfieldTotalopp;
    Bands b = bandsFor(spiltotaltilhvem, kPossessionLimits);
    s.match.playerAM = b.club;
    s.match.playerBM = b.opponent;
    int x = drawOneTo230(shell.random());
    shell.enter(inBand(x, s.match.playerAM) ? "spillerA" : "spillerB");
}

// spillerA: the club's shot scores when x lies in its shot band.
void attackPhase(GameShell &shell) {
    commonStep(shell, kAttackPhaseScreen);
    GameState &s = shell.state;
    double spiltotalA = s.onIce.attackTotal - s.opponent.defenseTotalopp;
    s.match.playerAA = bandsFor(spiltotalA, kShotLimits).club;
    int x = drawOneTo230(shell.random());
    shell.enter(inBand(x, s.match.playerAA) ? "Ascorer" : "Amisses");
}

// spillerB: the opponent's shot misses when x lies in the club's defence band.
void defencePhase(GameShell &shell) {
    commonStep(shell, kDefencePhaseScreen);
    GameState &s = shell.state;
    double spiltotalB = s.onIce.defenseTotal - s.opponent.attackTotalopp;
    s.match.playerAF = bandsFor(spiltotalB, kShotLimits).club;
    int x = drawOneTo230(shell.random());
    shell.enter(inBand(x, s.match.playerAF) ? "Bmisses" : "Bscorer");
}

} // namespace

void defineDrawPhases(GameShell &shell) {
    shell.defineScreen(kPossessionPhaseScreen, matchLayout(kPossessionPhaseScreen), possessionPhase);
    shell.defineScreen(kAttackPhaseScreen, matchLayout(kAttackPhaseScreen), attackPhase);
    shell.defineScreen(kDefencePhaseScreen, matchLayout(kDefencePhaseScreen), defencePhase);
}

} // namespace rinkside::match
