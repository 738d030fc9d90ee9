// What the looks of a control's set states add up to (ControlSpec::looks):
// the renderer draws a control with them, the window sets the states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace rinkside::sdl {

struct AppliedLooks {
    bool hidden = false;               // the state the control shows in is not set
    std::vector<std::string> overlays; // artwork over its own, in the design's order
    std::optional<std::uint32_t> textColor;
    std::optional<std::uint32_t> tint;
    double lighten = 0;
    int shiftY = 0;
};

// Later looks win where two set the same thing.
AppliedLooks appliedLooks(const platform::Control &c);

} // namespace rinkside::sdl
