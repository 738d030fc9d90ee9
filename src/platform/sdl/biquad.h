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
// single precision, four lanes at a time, which the compiler turns into
// vector operations.
template <std::size_t N> class FilterBank {
    static_assert(N % 4 == 0);

  public:
    // Lane `lane` filters with `c`, its output scaled by `gain`.
    void set(std::size_t lane, const Biquad &c, double gain) {
        Lanes &g = groups_[lane / 4];
        std::size_t k = lane % 4;
        g.b0[k] = static_cast<float>(gain * c.b0);
        g.b1[k] = static_cast<float>(gain * c.b1);
        g.b2[k] = static_cast<float>(gain * c.b2);
        g.a1[k] = static_cast<float>(c.a1);
        g.a2[k] = static_cast<float>(c.a2);
    }
    // Adds the summed outputs for `n` samples into `out`; the input of
    // sample i, lane k is in[i * N + k].
    void run(const float *in, std::size_t n, float *out) {
        for (Lanes &g : groups_) {
            const std::size_t first = static_cast<std::size_t>(&g - groups_.data()) * 4;
            std::array<float, 4> x1 = g.x1, x2 = g.x2, y1 = g.y1, y2 = g.y2;
            for (std::size_t i = 0; i < n; ++i) {
                std::array<float, 4> x, y;
                for (std::size_t k = 0; k < 4; ++k) {
                    x[k] = in[i * N + first + k];
                    y[k] = g.b0[k] * x[k] + g.b1[k] * x1[k] + g.b2[k] * x2[k] - g.a1[k] * y1[k] - g.a2[k] * y2[k];
                }
                x2 = x1;
                x1 = x;
                y2 = y1;
                y1 = y;
                out[i] += (y[0] + y[1]) + (y[2] + y[3]);
            }
            g.x1 = x1;
            g.x2 = x2;
            g.y1 = y1;
            g.y2 = y2;
        }
    }

  private:
    struct Lanes {
        alignas(16) std::array<float, 4> b0{}, b1{}, b2{}, a1{}, a2{}, x1{}, x2{}, y1{}, y2{};
    };
    std::array<Lanes, N / 4> groups_;
};

} // namespace rinkside::sdl
