// Match start (195): the crowd, both counters and markers back to their
// start, line 1 of each side on the ice, the match clock, then the Chance
// phase.
#include <cmath>

#include "match/match.h"
#include "match/match_layout.h"
#include "match/names.h"
#include "shell/game_shell.h"
#include "shell/screen_numbers.h"

namespace rinkside::match {

namespace {

constexpr std::array<const char *, 3> kCrowdSounds{"tilskuer1mainlyd", "tilskuer2mainlyd", "tilskuer3mainlyd"};

// dieSound := ceil(r x 3); a draw of exactly 0 plays no crowd at all.
void startCrowd(GameShell &shell) {
    GameState &s = shell.state;
    s.match.dieSound = std::ceil(shell.random() * 3);
    if (s.match.dieSound < 1 || s.match.dieSound > 3)
        return;
    auto n = static_cast<std::size_t>(s.match.dieSound) - 1;
    s.crowd.channel[n] = shell.platform.playSound(kCrowdSounds[n]);
    s.crowd.myTransform[n] = 0.5;
    shell.platform.setVolume(s.crowd.channel[n], s.crowd.myTransform[n]);
}

void matchStart(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.clearMessage();
    startCrowd(shell);
    s.match.scorecounterA = 0;
    s.match.scorecounterB = 0;
    // A second match must not show the last one's score at face-off.
    shell.writeField("scorecounterAdisplay", "0");
    shell.writeField("scorecounterBdisplay", "0");
    shell.writeField("timeDisplay", "00");
    for (std::size_t line = 0; line < 4; ++line) {
        shell.display.setTint(kOwnMarkers[line], line == 0 ? kOnIce : kOnBench);
        shell.display.setTint(kOppMarkers[line], line == 0 ? kOnIce : kOnBench);
    }
    bindLineButtons(shell, kMatchStartScreen);
    opponentLineChoice(shell);
    fatigueStep(shell);
    s.match.informationA = "No highlights yet";
    matchRefresh(shell);
    startClock(shell);
    shell.enter("chance");
}

} // namespace

void defineMatchStart(GameShell &shell) {
    shell.defineScreen(kMatchStartScreen, matchLayout(kMatchStartScreen), matchStart);
}

} // namespace rinkside::match
