// Possession and shot draws: a strength difference picks a band boundary,
// the boundary and the sign of the difference split 1 to 230 into the
// club's band and the opponent's.
#pragma once

#include <array>

#include "shell/records.h"

namespace rinkside::match {

using BandLimits = std::array<double, 10>;

// Possession compares midfields, shots attack against defence.
inline constexpr BandLimits kPossessionLimits{25, 50, 100, 200, 300, 350, 400, 450, 500, 550};
inline constexpr BandLimits kShotLimits{75, 150, 225, 300, 375, 450, 525, 600, 675, 750};

// The boundary k = 120 - 10 x row for a difference other than 0: row i
// holds sizes above limit i-1 up to limit i, row 11 everything above the
// last limit.
int bandBoundary(double d, const BandLimits &limits);

struct Bands {
    DrawBand club;
    DrawBand opponent;
};
Bands bandsFor(double d, const BandLimits &limits);

// x = floor(r x 230) + 1, from one fresh draw.
int drawOneTo230(double r);
bool inBand(int x, const DrawBand &band);

} // namespace rinkside::match
