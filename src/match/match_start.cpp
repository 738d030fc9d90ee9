// Match start (195), the Chance phase (196) and the match clock.
#include <cmath>

#include "match/match.h"
#include "match/match_layout.h"
#include "shell/game_shell.h"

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

void startClock(GameShell &shell) {
    GameState &s = shell.state;
    s.match.score = 0;
    s.match.startTimes = shell.nowMs();
    // One clock handler however many matches are played: a clock still
    // running from the last match is not doubled.
    if (!shell.scheduler.hasFrameHandler(s.timers.showClock))
        s.timers.showClock = shell.scheduler.addFrameHandler([&shell] { showClock(shell); });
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
    for (int line = 1; line <= 4; ++line) {
        shell.display.setTint(ownMarkerName(line), line == 1 ? kOnIce : kOnBench);
        shell.display.setTint(oppMarkerName(line), line == 1 ? kOnIce : kOnBench);
    }
    bindLineButtons(shell, 1);
    opponentLineChoice(shell);
    fatigueStep(shell);
    s.match.informationA = "No highlights yet";
    matchRefresh(shell);
    startClock(shell);
    shell.enter("chance");
}

// funcToExec: the wait is over.
void funcToExec(GameShell &shell) { shell.enter("tilhvem"); }

void chancePhase(GameShell &shell) {
    GameState &s = shell.state;
    s.match.randomInterval = std::floor(shell.random() * 5) + 1;
    auto ms = static_cast<std::int32_t>(s.match.randomInterval) * 1000;
    s.timers.phaseTimer = shell.scheduler.createTimer(ms, 1, [&shell] { funcToExec(shell); });
    shell.scheduler.startTimer(s.timers.phaseTimer);
    commonStep(shell, 2);
}

} // namespace

std::string clockSeconds(std::int32_t elapsed) {
    auto floorDiv = [](std::int64_t a, std::int64_t b) {
        std::int64_t q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    };
    std::int64_t seconds = floorDiv(elapsed, 1000);
    std::int64_t s = seconds - 60 * floorDiv(seconds, 60);
    return std::to_string(s + 100).substr(1);
}

void showClock(GameShell &shell) {
    GameState &s = shell.state;
    std::int32_t elapsed = platform::elapsedMs(shell.nowMs(), s.match.startTimes);
    shell.writeField("timeDisplay", clockSeconds(elapsed));
    s.match.score = elapsed;
}

void defineMatchStart(GameShell &shell) { shell.defineScreen(195, matchLayout(1), matchStart); }

void defineChancePhase(GameShell &shell) { shell.defineScreen(196, matchLayout(2), chancePhase); }

} // namespace rinkside::match
