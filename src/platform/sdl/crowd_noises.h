// What the stands make besides voices: hands clapping, a fan's drum, the
// breathy roar of the far side of the hall, a whistle through the fingers.
// Each adds into a buffer at a time in seconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/biquad.h"
#include "platform/sdl/synth_kit.h"

namespace rinkside::sdl::synth {

// Many hands clapping once, each a little early or late. Unfiltered
// noise: pass it through clapTone.
void clapTogether(std::vector<double> &s, Random &r, double at, int hands, double level, int rate);

// Claps as a hall hears them: the palm's ring around 1 kHz and the
// body of the hands.
class ClapTone {
  public:
    explicit ClapTone(int rate) : ring_(Biquad::bandPass(1100, 1.1, rate)), body_(Biquad::bandPass(650, 1.5, rate)) {}
    double operator()(double x) { return ring_(x) + 0.8 * body_(x); }

  private:
    Filter ring_, body_;
};

// One stroke of a big fan drum: membrane modes with the pitch dropping
// after the stroke, and the beater's slap. Its body sits at 100-300 Hz,
// where small speakers still play.
std::vector<double> drumStroke(Random &r, int rate);

// A far crowd: noise shaped like many voices merged, one sample a call.
class DistantRoar {
  public:
    DistantRoar(std::uint64_t seed, int rate);
    double operator()();

  private:
    Random r_;
    Filter low_, mid_, top_, rumble_;
};

// A whistle through the fingers, rising then falling.
void fingerWhistle(std::vector<double> &s, Random &r, double at, double seconds, double level, int rate);

} // namespace rinkside::sdl::synth
