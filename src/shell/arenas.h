// The six arenas the club can play in: the default rink and the five that
// are for sale. The one table of their names, seats, prices, ratings and
// pictures: the club's start arena, the arenas for sale that New game sets
// up, and the Stadium, Arena offer and Sell arena screens all read it.
#pragma once

#include <array>
#include <string_view>

namespace rinkside {

struct ArenaInfo {
    const char *name;
    double capacity;
    double price;     // 0 for the default arena: it is not for sale
    double rating;    // 0 to 5
    double salePrice; // what selling it back pays; 0 for the default arena
    const char *picture;
};

// Index 0 is the default arena "Kettler"; 1 to 5 are the rows for sale.
inline constexpr int kDefaultArena = 0;
inline constexpr std::array<ArenaInfo, 6> kArenas{{
    {"Kettler", 2000, 0, 0, 0, "kettlerClass"},
    {"Arctic", 5000, 3000, 1, 1000, "arcticClass"},
    {"Halle", 10000, 6000, 2, 3000, "halleClass"},
    {"Bugsville", 13000, 9000, 3, 5000, "bugsvilleClass"},
    {"Polar", 15000, 12000, 4, 7000, "polarClass"},
    {"Madison", 20000, 15000, 5, 10000, "madisonClass"},
}};

// Index into kArenas, or -1 for a name that is none of the six.
inline int arenaIndex(std::string_view name) {
    for (std::size_t k = 0; k < kArenas.size(); ++k)
        if (name == kArenas[k].name)
            return static_cast<int>(k);
    return -1;
}

} // namespace rinkside
