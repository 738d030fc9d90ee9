// The three pools the transfer market draws offered players' names from,
// one pool per offer. The pools share their first 496 names and differ in
// the last nine.
#pragma once

#include <array>

namespace rinkside::management {

inline constexpr int kPoolSize = 505;
inline constexpr int kSharedNames = 496;

using NamePool = std::array<const char *, kPoolSize>;

// Pool of offer 1, 2 or 3 (names1, names2, names3).
const NamePool &namePool(int offer);

} // namespace rinkside::management
