/*
 * Folds a control's looks into one result in design order: each look whose state is set adds its
 * overlay and overwrites only the values it gives.
 */
#include "platform/sdl/state_looks.h"

namespace rinkside::sdl {

AppliedLooks appliedLooks(const platform::Control &c) {
    AppliedLooks a;
    a.hidden = !c.design.onlyIn.empty() && !c.hasState(c.design.onlyIn);
    for (const platform::StateLook &look : c.design.looks) {
        if (!c.hasState(look.state))
            continue;
        if (!look.art.empty())
            a.overlays.push_back(look.art);
        if (look.textColor)
            a.textColor = look.textColor;
        if (look.tint)
            a.tint = look.tint;
        // Zero means "not given", so a later look cannot reset this.
        if (look.lighten > 0)
            a.lighten = look.lighten;
        if (look.shiftY != 0)
            a.shiftY = look.shiftY;
    }
    return a;
}

} // namespace rinkside::sdl
