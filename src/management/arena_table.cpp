/*
 * Holds the single arena table and finds an arena's index by name, searching the same table that
 * arenas() returns.
 */
#include "management/arenas.h"

namespace rinkside::management {

const std::array<ArenaInfo, 6> &arenas() {
    static const std::array<ArenaInfo, 6> table = {{
        {"Kettler", 2000, 0, 0, 0, "kettlerClass"},
        {"Arctic", 5000, 3000, 1, 1000, "arcticClass"},
        {"Halle", 10000, 6000, 2, 3000, "halleClass"},
        {"Bugsville", 13000, 9000, 3, 5000, "bugsvilleClass"},
        {"Polar", 15000, 12000, 4, 7000, "polarClass"},
        {"Madison", 20000, 15000, 5, 10000, "madisonClass"},
    }};
    return table;
}

// The match is exact, case included: "Polar" gives 4, "polar" gives -1. Test for -1 before using
// the result as an index.
int arenaIndex(std::string_view name) {
    const auto &table = arenas();
    for (std::size_t k = 0; k < table.size(); ++k)
        if (name == table[k].name)
            return static_cast<int>(k);
    return -1;
}

} // namespace rinkside::management
