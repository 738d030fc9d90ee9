/*
 * Turns the time since the stored start time into HH:MM:SS and writes it to the clock field, whose
 * control reads 00:00:00 until the first write.
 */
#include "shell/play_clock.h"

#include "shell/game_shell.h"

namespace rinkside {

std::string playClockText(std::int32_t elapsed) {
    // The clock wraps at 32 bits; an elapsed time is never negative.
    std::uint32_t ms = static_cast<std::uint32_t>(elapsed);
    std::uint32_t seconds = ms / 1000;
    std::uint32_t minutes = seconds / 60;
    std::uint32_t hours = minutes / 60;
    // A unit is cut to its range only after the next larger one has been divided out of it:
    // 3661000 ms gives 3661 s, 61 min and 1 h, shown as 01:01:01.
    seconds %= 60;
    minutes %= 60;
    hours %= 24;
    auto two = [](std::uint32_t v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

void updateTime(GameShell &shell) {
    std::int32_t elapsed = platform::elapsedMs(shell.nowMs(), shell.state.timers.startTime);
    shell.writeField("time_txt", playClockText(elapsed));
}

platform::ControlSpec playClockField() {
    platform::ControlSpec c;
    c.name = "time_txt";
    c.kind = platform::ControlKind::Text;
    c.x = 690;
    c.y = 8;
    c.w = 102;
    c.h = 28;
    c.fontSize = 16;
    c.align = platform::TextAlign::Right;
    c.text = "00:00:00";
    return c;
}

} // namespace rinkside
