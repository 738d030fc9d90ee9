// The match clock: from Match start on, every display frame writes the
// milliseconds since Match start into `score` and the seconds within the
// minute into `timeDisplay`, until the Result screen takes the handler off.
#include "match/match.h"
#include "shell/game_shell.h"

namespace rinkside::match {

std::string clockSeconds(std::int32_t elapsed) {
    auto floorDiv = [](std::int64_t a, std::int64_t b) {
        std::int64_t q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    };
    std::int64_t seconds = floorDiv(elapsed, 1000);
    std::int64_t s = seconds - 60 * floorDiv(seconds, 60);
    return std::to_string(s + 100).substr(1);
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

void showClock(GameShell &shell) {
    GameState &s = shell.state;
    std::int32_t elapsed = platform::elapsedMs(shell.nowMs(), s.match.startTimes);
    shell.writeField("timeDisplay", clockSeconds(elapsed));
    s.match.score = elapsed;
}

} // namespace rinkside::match
