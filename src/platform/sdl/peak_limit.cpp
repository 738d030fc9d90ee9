#include "platform/sdl/peak_limit.h"

#include <algorithm>
#include <deque>

#include "platform/sdl/synth_kit.h"

namespace rinkside::sdl {

void limitPeaks(std::vector<double> &s, int rate, double ceiling) {
    const std::size_t n = s.size();
    if (std::none_of(s.begin(), s.end(), [ceiling](double v) { return std::abs(v) > ceiling; }))
        return;
    // The gain each sample needs on its own.
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        double a = std::abs(s[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // The least need within a window around each sample (a running
    // minimum), recovering no faster than the release allows.
    const std::size_t half = std::max<std::size_t>(1, synth::samplesOf(0.003, rate));
    const double release = 1.0 / (0.08 * rate); // back to full gain within 80 ms
    std::vector<double> least(n);
    std::deque<std::size_t> window; // indices of rising need
    double held = 1.0;
    for (std::size_t i = 0; i < n + half; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i])
                window.pop_back();
            window.push_back(i);
        }
        if (i < half)
            continue;
        std::size_t at = i - half;
        while (window.front() + half < at)
            window.pop_front();
        held = std::min({need[window.front()], held + release, 1.0});
        least[at] = held;
    }
    // Averaged over the same window: every value averaged in is at most
    // the need of the sample in the middle, so the peak stays under the
    // ceiling, and the gain moves smoothly.
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        sums[i + 1] = sums[i] + least[i];
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t from = i >= half ? i - half : 0, to = std::min(n, i + half + 1);
        // Near the ends the window is cut; pad it with the end values.
        double sum = sums[to] - sums[from] + least[0] * static_cast<double>(from + half - i) +
                     least[n - 1] * static_cast<double>(i + half + 1 - to);
        s[i] *= sum / static_cast<double>(2 * half + 1);
    }
}

} // namespace rinkside::sdl
