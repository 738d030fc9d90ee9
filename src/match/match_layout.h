// The rink layout every match screen shares. The controls carry the same
// names on all nine screens, so markers, counters and the clock keep their
// state from one match screen to the next; only the line buttons' names
// change with the screen's button set (its row of matchScreens()).
#pragma once

#include "platform/layout.h"

namespace rinkside::match {

platform::ScreenLayout matchLayout(int screen);

} // namespace rinkside::match
