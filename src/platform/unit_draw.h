// A uniform draw in [0, 1) made from a 64-bit engine's output by hand: the
// top 53 bits scaled by 2^-53. Unlike std::uniform_real_distribution, whose
// values differ between standard libraries, a seed gives the same draws
// with every compiler, so "seed S fails at step N" replays anywhere.
#pragma once

#include <cstdint>
#include <random>

namespace rinkside::platform {

inline double unitFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

inline double unitDraw(std::mt19937_64 &engine) { return unitFromBits(engine()); }

} // namespace rinkside::platform
