#include "platform/sdl/peak_limit.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/sdl/synth_kit.h"

namespace rinkside::sdl {

namespace {

// The limiter over samples [from, to) of `s`, which start and end at full
// gain: no sample within `half` of either end is over the ceiling.
void limitStretch(std::vector<double> &s, std::size_t from, std::size_t to, std::size_t half, double release,
                  double ceiling) {
    const std::size_t n = to - from;
    auto need = [&](std::size_t i) { // the gain sample from + i needs on its own
        double a = std::abs(s[from + i]);
        return a > ceiling ? ceiling / a : 1.0;
    };
    // The least need within a window around each sample (a running
    // minimum), recovering no faster than the release allows.
    std::vector<double> gain(n + 1, 0.0);
    std::deque<std::size_t> window; // indices of rising need
    double held = 1.0;
    for (std::size_t i = 0; i < n + half; ++i) {
        if (i < n) {
            while (!window.empty() && need(window.back()) >= need(i))
                window.pop_back();
            window.push_back(i);
        }
        if (i < half)
            continue;
        std::size_t at = i - half;
        while (window.front() + half < at)
            window.pop_front();
        held = std::min({need(window.front()), held + release, 1.0});
        gain[at] = held;
    }
    // Averaged over the same window: every value averaged in is at most the
    // need of the sample in the middle, so the peak stays under the ceiling
    // (the need itself guards against rounding), and the gain moves
    // smoothly. Past the ends the gain is 1. The gains become running sums
    // in place.
    double sum = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        double g = gain[i];
        gain[i] = sum;
        sum += g;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t lo = i >= half ? i - half : 0, hi = std::min(n, i + half + 1);
        double inWindow = gain[hi] - gain[lo] + static_cast<double>((lo + half - i) + (i + half + 1 - hi));
        s[from + i] *= std::min(need(i), inWindow / static_cast<double>(2 * half + 1));
    }
}

} // namespace

void limitPeaks(std::vector<double> &s, int rate, double ceiling) {
    const std::size_t half = std::max<std::size_t>(1, synth::samplesOf(0.003, rate));
    const double release = 1.0 / (0.08 * rate); // back to full gain within 80 ms
    // Stretches around the peaks over the ceiling, long enough for the gain
    // to dip before them and to come back after; the rest is left alone.
    const std::size_t before = 2 * half, after = 2 * half + synth::samplesOf(0.08, rate);
    std::size_t i = 0;
    while (i < s.size()) {
        if (std::abs(s[i]) <= ceiling) {
            ++i;
            continue;
        }
        std::size_t from = i >= before ? i - before : 0, to = std::min(s.size(), i + after);
        for (std::size_t j = i; j < to; ++j)
            if (std::abs(s[j]) > ceiling)
                to = std::min(s.size(), j + after);
        limitStretch(s, from, to, half, release, ceiling);
        i = to;
    }
}

} // namespace rinkside::sdl
