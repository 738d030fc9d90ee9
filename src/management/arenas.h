// The six arenas the club can play in: the default rink and the five that
// are for sale.
#pragma once

#include <array>
#include <string_view>

namespace rinkside::management {

struct ArenaInfo {
    const char *name;
    double capacity;
    double price;     // 0 for the default arena: it is not for sale
    double rating;    // 0 to 5
    double salePrice; // what selling it back pays; 0 for the default arena
    const char *picture;
};

// Index 0 is the default arena "Kettler"; 1 to 5 are the rows for sale.
const std::array<ArenaInfo, 6> &arenas();
inline constexpr int kDefaultArena = 0;

// Index into arenas(), or -1 for a name that is none of the six.
int arenaIndex(std::string_view name);

} // namespace rinkside::management
