// A look-ahead peak limiter: the gain dips smoothly around each peak that
// would pass the ceiling and comes back over a release time. Nothing is
// clipped and a sound under the ceiling is left as it is.
#pragma once

#include <vector>

namespace rinkside::sdl {

void limitPeaks(std::vector<double> &s, int rate, double ceiling);

} // namespace rinkside::sdl
