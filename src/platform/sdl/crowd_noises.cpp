/*
 * Builds crowd sounds from noise and sine waves, sample by sample. clapTogether() and
 * fingerWhistle() mix into the caller's buffer and drop whatever runs past its end, while
 * drumStroke() returns a buffer of its own. DistantRoar is a stream: its filters carry their state
 * from one call to the next, so the samples belong together in the order they are drawn.
 */
#include "platform/sdl/crowd_noises.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rinkside::sdl::synth {

void clapTogether(std::vector<double> &s, Random &r, double at, int hands, double level, int rate) {
    for (int h = 0; h < hands; ++h) {
        // The sum of two draws clusters around its middle, so with draws from 0 to 1 most hands
        // land close to `at` and none is more than 18 ms off.
        double onset = at + 0.018 * (r.uniform() + r.uniform() - 1.0);
        std::size_t from = samplesOf(onset, rate), n = samplesOf(0.03, rate);
        // `decay` is a factor per sample that brings the level down to 1/e in 4 to 9 ms. Even the
        // slowest clap has had over three such spans when it is cut at 30 ms.
        double decay = std::exp(-1.0 / (r.between(0.004, 0.009) * rate)), env = level * r.between(0.4, 1.0);
        // Dividing by 8 ramps the first eight samples up from zero, so a clap does not start with
        // a jump.
        for (std::size_t i = 0; i < n && from + i < s.size(); ++i, env *= decay)
            s[from + i] += env * std::min(1.0, static_cast<double>(i) / 8.0) * r.bipolar();
    }
}

std::vector<double> drumStroke(Random &r, int rate) {
    struct Mode {
        double ratio, amp, decay;
    };
    // Ratios multiply `base`, so the second mode settles at 110 * 1.59 = 174.9 Hz. Decay is the
    // time in seconds to fall to 1/e; it shrinks up the list, so the low modes ring longest.
    constexpr std::array<Mode, 7> kModes{{{1.0, 0.7, 0.2},
                                          {1.59, 0.8, 0.15},
                                          {2.14, 0.7, 0.12},
                                          {2.30, 0.6, 0.1},
                                          {2.65, 0.5, 0.08},
                                          {3.5, 0.5, 0.05},
                                          {4.1, 0.4, 0.04}}};
    const double base = 110.0;
    std::vector<double> s(samplesOf(0.9, rate), 0.0);
    const Wavetable &sine = Wavetable::sine();
    const double onset = static_cast<double>(samplesOf(0.002, rate));
    for (const Mode &m : kModes) {
        Phase phase;
        double env = m.amp, decay = std::exp(-1.0 / (m.decay * rate));
        // Each mode starts a quarter sharp and slides down with a time constant of 1/30 s: the
        // lowest goes from 137.5 Hz towards 110 Hz.
        double drop = 0.25, dropDecay = std::exp(-30.0 / rate), step = base * m.ratio / rate;
        for (std::size_t i = 0; i < s.size(); ++i, env *= decay, drop *= dropDecay)
            s[i] += env * std::min(1.0, static_cast<double>(i) / onset) * sine.at(phase.advance(step * (1.0 + drop)));
    }
    // The beater's slap, and the knock of the head that carries the drum
    // through small speakers.
    Filter slap(Biquad::bandPass(1300, 1.0, rate)), knock(Biquad::bandPass(520, 2.0, rate));
    std::size_t burst = samplesOf(0.012, rate), knocking = samplesOf(0.09, rate);
    double knockEnv = 1.0, knockDecay = std::exp(-1.0 / (0.025 * rate));
    // One noise sample feeds both filters, but the slap's filter runs only during the 12 ms burst.
    // The 90 ms of knocking fit within the 0.9 s buffer, so the index needs no bounds test.
    for (std::size_t i = 0; i < knocking; ++i, knockEnv *= knockDecay) {
        double x = r.bipolar();
        if (i < burst)
            s[i] += 2.5 * (1.0 - static_cast<double>(i) / static_cast<double>(burst)) * slap(x);
        s[i] += 6.0 * knockEnv * knock(x);
    }
    fadeEdges(s, rate, 0.0, 0.2);
    return s;
}

DistantRoar::DistantRoar(std::uint64_t seed, int rate)
    : r_(seed), low_(Biquad::bandPass(450, 1.2, rate)), mid_(Biquad::bandPass(900, 2.0, rate)),
      top_(Biquad::bandPass(1600, 3.0, rate)), rumble_(Biquad::lowPass(250, 0.7, rate)) {}

double DistantRoar::operator()() {
    // All four bands filter the same noise sample, so they move together as one sound; the weights
    // keep the 450 Hz band in front.
    double x = r_.bipolar();
    return low_(x) + 0.45 * mid_(x) + 0.12 * top_(x) + 0.15 * rumble_(x);
}

void fingerWhistle(std::vector<double> &s, Random &r, double at, double seconds, double level, int rate) {
    std::size_t from = samplesOf(at, rate), n = samplesOf(seconds, rate);
    double hz = r.between(2300, 2900);
    const Wavetable &sine = Wavetable::sine();
    Phase phase;
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
        double u = static_cast<double>(i) / static_cast<double>(n);
        // The sine term lifts the pitch in the middle and the linear term pulls it down over time.
        // A 2500 Hz whistle is at 2700 Hz halfway and ends near 2300 Hz.
        double pitch = hz * (1.0 + 0.12 * std::sin(3.14159 * u) - 0.08 * u);
        // The first factor's argument reaches 1 after an eighth of the whistle, and the second's
        // drops below 1 in the last fifth, which makes the attack quicker than the release.
        double env = smooth(u * 8.0) * smooth((1.0 - u) * 5.0);
        s[from + i] += level * env * sine.at(phase.advance(pitch / rate));
    }
}

} // namespace rinkside::sdl::synth
