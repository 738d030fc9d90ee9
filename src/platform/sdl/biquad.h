// Second-order filter sections: coefficients after the usual bilinear
// recipes and a running filter with its state.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace rinkside::sdl {

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    // Band-pass with a peak gain of 1 at `hz`; bandwidth hz / q.
    static Biquad bandPass(double hz, double q, int rate) {
        double w = 2.0 * std::numbers::pi * hz / rate, alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
        return {alpha / a0, 0.0, -alpha / a0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0};
    }
    static Biquad lowPass(double hz, double q, int rate) {
        double w = 2.0 * std::numbers::pi * hz / rate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
        double a0 = 1.0 + alpha;
        return {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
    }
    static Biquad highPass(double hz, double q, int rate) {
        double w = 2.0 * std::numbers::pi * hz / rate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
        double a0 = 1.0 + alpha;
        return {(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
    }
};

// One section with its state (direct form I).
class Filter {
  public:
    Filter() = default;
    explicit Filter(const Biquad &c) : c_(c) {}
    void set(const Biquad &c) { c_ = c; }
    double operator()(double x) {
        double y = c_.b0 * x + c_.b1 * x1_ + c_.b2 * x2_ - c_.a1 * y1_ - c_.a2 * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Biquad c_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// N sections side by side, each on its own input, their outputs summed:
// single precision in arrays the compiler turns into vector operations.
template <std::size_t N> class FilterBank {
    static_assert(N % 4 == 0);

  public:
    // Lane `lane` filters with `c`, its output scaled by `gain`.
    void set(std::size_t lane, const Biquad &c, double gain) {
        b0_[lane] = static_cast<float>(gain * c.b0);
        b1_[lane] = static_cast<float>(gain * c.b1);
        b2_[lane] = static_cast<float>(gain * c.b2);
        a1_[lane] = static_cast<float>(c.a1);
        a2_[lane] = static_cast<float>(c.a2);
    }
    float operator()(const std::array<float, N> &in) {
        std::array<float, N> y;
        for (std::size_t k = 0; k < N; ++k) {
            y[k] = b0_[k] * in[k] + b1_[k] * x1_[k] + b2_[k] * x2_[k] - a1_[k] * y1_[k] - a2_[k] * y2_[k];
            x2_[k] = x1_[k];
            x1_[k] = in[k];
            y2_[k] = y1_[k];
            y1_[k] = y[k];
        }
        // Summed in groups of four, not one long chain.
        std::array<float, 4> part{};
        for (std::size_t k = 0; k < N; k += 4)
            for (std::size_t j = 0; j < 4; ++j)
                part[j] += y[k + j];
        return (part[0] + part[1]) + (part[2] + part[3]);
    }

  private:
    alignas(16) std::array<float, N> b0_{}, b1_{}, b2_{}, a1_{}, a2_{};
    alignas(16) std::array<float, N> x1_{}, x2_{}, y1_{}, y2_{};
};

} // namespace rinkside::sdl
