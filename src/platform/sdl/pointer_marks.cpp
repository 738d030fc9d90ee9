/*
 * Compares the hover and pressed states of each control with the two names and sets just those
 * that differ.
 */
#include "platform/sdl/pointer_marks.h"

namespace rinkside::sdl {

bool markPointer(platform::Display &display, const std::string &hovered, const std::string &pressed) {
    bool moved = false;
    for (const platform::Control &c : display.controls()) {
        const std::string &name = c.design.name;
        // The two states are judged apart, so a button held under the pointer carries both.
        for (const auto &[state, want] :
             {std::pair{platform::kHoverState, name == hovered}, std::pair{platform::kPressedState, name == pressed}}) {
            if (c.hasState(state) == want)
                continue;
            display.setState(name, state, want);
            moved = true;
        }
    }
    return moved;
}

} // namespace rinkside::sdl
