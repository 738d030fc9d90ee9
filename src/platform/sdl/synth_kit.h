// Building blocks of the game's synthesized sounds: seeded random streams,
// wavetable oscillators, a one-pole filter, an arena reverb and the
// conversion to 16-bit samples. No sin() per sample: oscillators read
// tables built once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rinkside::sdl::synth {

// SplitMix64's finalizer: neighbouring inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t x);
// A seed for one purpose of one sound, unrelated to every other pair.
inline std::uint64_t seedOf(std::uint64_t sound, std::uint64_t purpose) {
    return mix(mix(sound) ^ (purpose * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull));
}

// A deterministic random stream (SplitMix64).
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(mix(seed)) {}
    std::uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; } // [0, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }                         // [-1, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    bool chance(double p) { return uniform() < p; }

  private:
    std::uint64_t state_;
};

// One period of a waveform made of harmonics, read with linear
// interpolation at a phase in [0, 1).
class Wavetable {
  public:
    static constexpr int kSize = 2048;
    // Harmonic k + 1 with amplitude amplitudes[k], all in sine phase.
    explicit Wavetable(std::span<const double> amplitudes);
    static const Wavetable &sine();
    double at(double phase) const {
        double x = phase * kSize;
        auto i = static_cast<int>(x);
        double f = x - i;
        return table_[static_cast<std::size_t>(i)] * (1.0 - f) + table_[static_cast<std::size_t>(i) + 1] * f;
    }

  private:
    std::vector<float> table_; // kSize + 1 entries, the last repeats the first
};

// A running phase in [0, 1), advanced by less than a cycle at a time.
class Phase {
  public:
    explicit Phase(double start = 0) : p_(start) {}
    double advance(double cycles) {
        p_ += cycles;
        if (p_ >= 1.0)
            p_ -= 1.0;
        return p_;
    }
    double value() const { return p_; }

  private:
    double p_;
};

// One-pole low-pass.
class OnePole {
  public:
    OnePole(double hz, int rate, double start = 0.0);
    double operator()(double x) { return y_ += k_ * (x - y_); }

  private:
    double k_;
    double y_;
};

// The hall: a few parallel damped combs into two all-passes. Gives the
// reverberant part only; mix it in under the dry sound (see addHall).
class Reverb {
  public:
    Reverb(int rate, double decaySeconds, double dampingHz);
    double operator()(double x);

  private:
    struct Line {
        std::vector<float> buf;
        std::size_t at = 0;
        double gain = 0;
        double damped = 0;
    };
    std::vector<Line> combs_;
    std::vector<Line> allPasses_;
    double damping_;
};

// Adds the hall's reverberation of `s` to it, `wet` times as loud. The
// hall runs at half the rate: its sound is dark anyway.
void addHall(std::vector<double> &s, int rate, double decaySeconds, double dampingHz, double wet);

// 0 to 1 along a smooth S (zero slope at both ends) for t in [0, 1].
inline double smooth(double t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3.0 - 2.0 * t);
}

// Smooth fades at both ends, so a buffer starts and ends in silence.
void fadeEdges(std::vector<double> &s, int rate, double inSeconds, double outSeconds);

// `src` added into `dst` from sample `at` on, times `gain`.
void addAt(std::vector<double> &dst, std::span<const double> src, std::size_t at, double gain);

// Samples in seconds at the rate.
inline std::size_t samplesOf(double seconds, int rate) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * rate + 0.5);
}

} // namespace rinkside::sdl::synth
