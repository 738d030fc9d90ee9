// Building blocks of the game's synthesized sounds: seeded random streams,
// wavetable oscillators, a one-pole filter, an arena reverb and the
// conversion to 16-bit samples. No sin() per sample: oscillators read
// tables built once.
#pragma once

#include <array>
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

// A running phase: a 32-bit fraction of a cycle that wraps by itself.
class Phase {
  public:
    explicit Phase(double start = 0) : p_(static_cast<std::uint32_t>(start * kCycle)) {}
    // Moves on by `cycles` (0 to 1) and gives the new phase.
    std::uint32_t advance(double cycles) { return p_ += static_cast<std::uint32_t>(cycles * kCycle); }

  private:
    static constexpr double kCycle = 4294967296.0;
    std::uint32_t p_;
};

// One period of a waveform made of harmonics, read with linear
// interpolation at a phase.
class Wavetable {
  public:
    static constexpr int kBits = 11;
    static constexpr int kSize = 1 << kBits;
    // Harmonic k + 1 with amplitude amplitudes[k], all in sine phase.
    explicit Wavetable(std::span<const double> amplitudes);
    static const Wavetable &sine();
    double at(std::uint32_t phase) const {
        constexpr int kFraction = 32 - kBits;
        std::uint32_t i = phase >> kFraction;
        auto f = static_cast<float>(phase & ((1u << kFraction) - 1)) * (1.0f / (1u << kFraction));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

  private:
    std::vector<float> table_; // kSize + 1 entries, the last repeats the first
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

// Adds a signal made at half the rate into a full-rate buffer as it comes:
// every other sample as it is, the ones between by cubic interpolation,
// which keeps the mirror images well down. For sounds with nothing above a
// quarter of the rate.
class HalfRateAdder {
  public:
    HalfRateAdder(std::vector<double> &out, double gain) : out_(out), gain_(gain) {}
    // The next sample at half the rate. With sample j in, the pair at
    // half-rate sample j - 2 has all four neighbours it needs.
    void push(double x) {
        h_ = {h_[1], h_[2], h_[3], x};
        if (++pushed_ < 3)
            return;
        std::size_t at = 2 * (pushed_ - 3);
        if (at + 1 < out_.size()) {
            out_[at] += gain_ * h_[1];
            out_[at + 1] += gain_ * (9.0 * (h_[1] + h_[2]) - h_[0] - h_[3]) * (1.0 / 16.0);
        } else if (at < out_.size()) {
            out_[at] += gain_ * h_[1];
        }
    }
    // Writes what is still held back, as if silence followed.
    void finish() {
        push(0.0);
        push(0.0);
    }

  private:
    std::vector<double> &out_;
    double gain_;
    std::array<double, 4> h_{}; // the last four half-rate samples
    std::size_t pushed_ = 0;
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
