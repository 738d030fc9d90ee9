// The 26 players every new game starts with. The Sell players screen prices
// exactly these names at 0, so both take them from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rinkside {

struct RosterPlace {
    const char *position;
    const char *name;
    double rating;
};

// In this order: the shared goalkeeper; line 1, slots 2 to 6; lines 2, 3
// and 4 likewise; the bench, places 1 to 5.
const std::array<RosterPlace, 26> &startRoster();

bool isStartRosterName(std::string_view name);

} // namespace rinkside
