// The pointer's marks on the buttons of the screen on show: "hover" on the
// button under the pointer, "pressed" on the one held down. They are states
// of the display model, so the frame changes with them and a window whose
// pointer rests draws nothing new.
#pragma once

#include <string>

#include "platform/display.h"

namespace rinkside::sdl {

// Moves the hover mark to `hovered` and the pressed mark to `pressed` (""
// for none), off every other control. Returns whether any mark moved.
bool markPointer(platform::Display &display, const std::string &hovered, const std::string &pressed);

} // namespace rinkside::sdl
