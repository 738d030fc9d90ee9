// Loudness as ITU-R BS.1770 measures it, for one channel: K-weighting (a
// high shelf for the head, a high-pass below the bass), mean square over
// 400 ms blocks every 100 ms, an absolute gate at -70 LUFS and a relative
// gate 10 LU under the loudness of the blocks that passed it. The game
// balances its sounds with it; the sound tests measure with it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/sdl/biquad.h"

namespace rinkside::sdl {

// The two K-weighting stages at the sample rate: the shelf, then the
// high-pass.
std::array<Biquad, 2> kWeighting(int sampleRate);

// Mean square of the K-weighted signal over windows of `windowSeconds`
// (a whole number of hops), one every `hopSeconds`; a signal shorter than
// one window gives one window over all of it.
std::vector<double> windowPowers(std::span<const double> signal, int sampleRate, double windowSeconds,
                                 double hopSeconds);

// Integrated loudness in LUFS; -70 or less stands for silence.
double integratedLoudness(std::span<const double> signal, int sampleRate);

// LUFS of a mean square of the K-weighted signal.
double loudnessOfPower(double meanSquare);

} // namespace rinkside::sdl
