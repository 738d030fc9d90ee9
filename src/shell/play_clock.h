// The Play clock: time played since New game, as HH:MM:SS in `time_txt`.
#pragma once

#include <cstdint>
#include <string>

#include "platform/layout.h"

namespace rinkside {

class GameShell;

// The tick of the 1000 ms Play clock timer.
void updateTime(GameShell &shell);
// HH:MM:SS of an elapsed time, hours wrapping at 24.
std::string playClockText(std::int32_t elapsedMs);
// The clock field every screen carries.
platform::ControlSpec playClockField();

} // namespace rinkside
