/*
 * Measures how loud a signal sounds by filtering it, averaging its power over overlapping windows
 * and gating out the quiet ones. windowPowers runs the two kWeighting filters over the signal and
 * yields one mean square per window. integratedLoudness averages those powers twice, the second
 * time against a gate taken from the first average. Averages are taken over powers, and
 * loudnessOfPower turns a power into decibels only for comparing and for the result.
 */
#include "platform/sdl/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rinkside::sdl {

namespace {

constexpr double kSilence = -70.0;

// The analogue shelf and high-pass behind the published 48 kHz
// coefficients, mapped to any rate by the bilinear transform.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent grows without bound as the rate falls to twice f0, so the rate has to stay above
    // about 3364 Hz.
    double k = std::tan(std::numbers::pi * f0 / rate);
    double vh = std::pow(10.0, gainDb / 20.0);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    // The gain is 1 at zero frequency and vh, about 1.58, at half the sample rate.
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(std::numbers::pi * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    // The first three coefficients add up to zero, so a constant offset in the signal is filtered
    // out.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

} // namespace

std::array<Biquad, 2> kWeighting(int sampleRate) { return {shelf(sampleRate), highPass(sampleRate)}; }

std::vector<double> windowPowers(std::span<const double> signal, int sampleRate, double windowSeconds,
                                 double hopSeconds) {
    // Squares summed per hop as the filter runs; a window is a run of
    // whole hops.
    auto hop = std::max<std::size_t>(1, static_cast<std::size_t>(hopSeconds * sampleRate + 0.5));
    auto hopsPerWindow = std::max<std::size_t>(1, static_cast<std::size_t>(windowSeconds / hopSeconds + 0.5));
    std::array<Biquad, 2> k = kWeighting(sampleRate);
    Filter shelf(k[0]), highPass(k[1]);
    std::vector<double> hops;
    double sum = 0, all = 0;
    std::size_t inHop = 0;
    for (double x : signal) {
        double y = highPass(shelf(x));
        sum += y * y;
        if (++inHop == hop) {
            hops.push_back(sum);
            all += sum;
            sum = 0;
            inHop = 0;
        }
    }
    std::vector<double> powers;
    if (signal.empty())
        return powers;
    // Here the samples of an unfinished hop count too; with enough hops for a window they are left
    // out.
    if (hops.size() < hopsPerWindow) {
        powers.push_back((all + sum) / static_cast<double>(signal.size()));
        return powers;
    }
    // At 48 kHz, 0.4 s windows every 0.1 s are 4 hops of 4800 samples, so one second gives 7
    // windows.
    for (std::size_t h = 0; h + hopsPerWindow <= hops.size(); ++h) {
        double window = 0;
        for (std::size_t j = h; j < h + hopsPerWindow; ++j)
            window += hops[j];
        powers.push_back(window / static_cast<double>(hop * hopsPerWindow));
    }
    return powers;
}

double loudnessOfPower(double meanSquare) {
    if (meanSquare <= 0)
        return -1000.0;
    return -0.691 + 10.0 * std::log10(meanSquare);
}

double integratedLoudness(std::span<const double> signal, int sampleRate) {
    std::vector<double> blocks = windowPowers(signal, sampleRate, 0.4, 0.1);
    auto meanAbove = [&blocks](double gateLufs) {
        double sum = 0;
        int n = 0;
        for (double p : blocks)
            if (loudnessOfPower(p) > gateLufs) {
                sum += p;
                ++n;
            }
        return n > 0 ? sum / n : 0.0;
    };
    double absolute = meanAbove(kSilence);
    if (absolute <= 0)
        return kSilence;
    // Blocks at -20 and -40 average to about -23, so the gate is near -33 and the result is -20.
    return loudnessOfPower(meanAbove(loudnessOfPower(absolute) - 10.0));
}

} // namespace rinkside::sdl
