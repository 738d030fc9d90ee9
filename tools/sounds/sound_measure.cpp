/*
 * Measures sampled sounds: level by frequency band, loudness over time, the share of loudness
 * changes in a frequency range, sudden jumps, and peak. Samples are first turned into doubles
 * between -1 and 1, which the other functions take. Band levels go through powerSpectrum and
 * bandPower, while envelopeShare takes the envelope first and then transforms that. Both routes
 * use the same FFT, so their sizes must be powers of two. No state is kept between calls.
 */
#include "sound_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <deque>
#include <numbers>

#include "platform/sdl/biquad.h"

namespace rinkside::sounds {

namespace {

using Complex = std::complex<double>;

// In-place radix-2 FFT; the size is a power of two.
void fft(std::vector<Complex> &a) {
    const std::size_t n = a.size();
    // Puts the items in bit-reversed order, which the merging below needs. j counts with its carry
    // running from the top bit down: for n = 8 it goes 0, 4, 2, 6, 1, 5, 3, 7. The i < j test
    // swaps a pair once; without it the second visit would swap it back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Merges neighbouring transforms of len / 2 items into ones of len, until one covers the whole
    // array. u and v are both read before either place is overwritten.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        Complex step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t at = 0; at < n; at += len) {
            Complex w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                Complex u = a[at + k], v = a[at + k + len / 2] * w;
                a[at + k] = u + v;
                a[at + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Rises from 0 at i = 0 to 1 at i = n / 2. Dividing by n, not n - 1, makes windows shifted by half
// their length add up to 1.
double hann(std::size_t i, std::size_t n) {
    return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
}

// One-sided power per FFT bin (bin k at k * rate / size), averaged over
// Hann-windowed segments that overlap by half, scaled so that the bins add
// up to the signal's mean square. A signal shorter than a segment is
// zero-padded into one.
std::vector<double> powerSpectrum(std::span<const double> s, std::size_t size) {
    std::vector<double> power(size / 2 + 1, 0.0), window(size);
    double windowSquares = 0;
    for (std::size_t i = 0; i < size; ++i) {
        window[i] = hann(i, size);
        windowSquares += window[i] * window[i];
    }
    std::size_t segments = 0;
    // The first segment is always taken, even for an empty signal. With size 4096 and 10000
    // samples, segments start at 0, 2048 and 4096; the samples from 8192 on do not fill another
    // and are left out.
    for (std::size_t at = 0; segments == 0 || at + size <= s.size(); at += size / 2) {
        std::vector<Complex> a(size);
        for (std::size_t i = 0; i < size && at + i < s.size(); ++i)
            a[i] = s[at + i] * window[i];
        fft(a);
        // The inner bins count double because each also stands for its mirror at a negative
        // frequency; the first and last have no such partner.
        for (std::size_t k = 0; k <= size / 2; ++k)
            power[k] += std::norm(a[k]) * (k == 0 || k == size / 2 ? 1.0 : 2.0);
        ++segments;
    }
    // An unscaled FFT multiplies the sum of squares by size, and the window by windowSquares /
    // size on average per sample, hence this divisor for the mean square.
    double scale = static_cast<double>(segments) * static_cast<double>(size) * windowSquares;
    for (double &p : power)
        p /= scale;
    return power;
}

// Power between loHz and hiHz of a spectrum of `size` bins over `rate`.
double bandPower(const std::vector<double> &power, std::size_t size, double rate, double loHz, double hiHz) {
    double sum = 0;
    // Bin 0, the constant offset, is left out even when loHz is 0. The upper limit is exclusive,
    // so bands that touch do not count a bin twice.
    for (std::size_t k = 1; k < power.size(); ++k) {
        double f = static_cast<double>(k) * rate / static_cast<double>(size);
        if (f >= loHz && f < hiHz)
            sum += power[k];
    }
    return sum;
}

// 5 gives 8, 8 stays 8, and 0 gives 1.
std::size_t powerOfTwoAtLeast(std::size_t n) {
    std::size_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

} // namespace

std::vector<double> toSignal(std::span<const std::int16_t> pcm) {
    std::vector<double> s(pcm.size());
    // -32768 becomes exactly -1, and 32767 falls just short of 1.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        s[i] = pcm[i] / 32768.0;
    return s;
}

std::vector<double> octaveLevels(std::span<const double> signal, int sampleRate, std::span<const double> centresHz) {
    const std::size_t size = 4096;
    std::vector<double> power = powerSpectrum(signal, size), levels;
    for (double centre : centresHz) {
        // The band reaches half an octave to either side: a centre of 1000 Hz covers about 707 to
        // 1414 Hz.
        double p = bandPower(power, size, sampleRate, centre / std::numbers::sqrt2, centre * std::numbers::sqrt2);
        // The floor keeps the logarithm finite, so an empty or silent band reads -300 dB. A mean
        // square of 1 would be 0 dB.
        levels.push_back(10.0 * std::log10(std::max(p, 1e-30)));
    }
    return levels;
}

std::vector<double> envelope(std::span<const double> signal, int sampleRate) {
    // The step between envelope values, in samples. It must be at least 1, as the loop below moves
    // on by it.
    auto hop = static_cast<std::size_t>(sampleRate / kEnvelopeRate + 0.5);
    std::size_t window = 2 * hop;
    std::vector<double> env;
    // Each value is the root mean square over two hops, so neighbours overlap by half. A signal
    // shorter than that gives an empty envelope.
    for (std::size_t at = 0; at + window <= signal.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += signal[i] * signal[i];
        env.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return env;
}

double envelopeShare(std::span<const double> signal, int sampleRate, double loHz, double hiHz) {
    std::vector<double> env = envelope(signal, sampleRate);
    if (env.size() < 2)
        return 0;
    double mean = 0;
    for (double e : env)
        mean += e;
    mean /= static_cast<double>(env.size());
    // Without this the steady loudness, spread by the window, would swamp the slow changes in the
    // lowest bins.
    for (double &e : env)
        e -= mean;
    // One segment over the whole envelope, for the finest resolution.
    std::size_t size = powerOfTwoAtLeast(env.size());
    std::vector<Complex> a(size);
    // The window spans the envelope, not the padded size, so it fades out where the data ends.
    for (std::size_t i = 0; i < env.size(); ++i)
        a[i] = env[i] * hann(i, env.size());
    fft(a);
    std::vector<double> power(size / 2 + 1);
    for (std::size_t k = 0; k <= size / 2; ++k)
        power[k] = std::norm(a[k]);
    // The upper limit lies above the last bin, so this takes in all bins but the first. Only a
    // ratio is returned, so the spectrum needs no scaling.
    double total = bandPower(power, size, kEnvelopeRate, 0.0, kEnvelopeRate);
    return total > 0 ? bandPower(power, size, kEnvelopeRate, loHz, hiHz) / total : 0.0;
}

std::vector<std::size_t> clicks(std::span<const double> signal, int sampleRate) {
    const std::size_t n = signal.size();
    // Second differences, the buffer taken as silent before and after.
    auto at = [&](std::size_t i) { return i < n ? signal[i] : 0.0; };
    // Two extra places let a sound that breaks off abruptly show up as a jump after its last
    // sample; a returned index can thus be n or n + 1.
    std::vector<double> d(n + 2);
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = std::abs(at(i) - 2.0 * (i >= 1 ? at(i - 1) : 0.0) + (i >= 2 ? at(i - 2) : 0.0));
    // 10 ms in samples, 441 at a rate of 44100. It must not be 0, or the running maximum would
    // have nothing left to read.
    auto w = static_cast<std::size_t>(0.01 * sampleRate);
    // ahead[i]: the largest of d[i .. i + w - 1], by a running maximum.
    std::vector<double> ahead(d.size() + 2, 0.0);
    std::deque<std::size_t> window;
    // Runs backwards. The deque holds indices whose values fall from front to back, so the front
    // is the largest. As i drops by one a step, at most one index leaves the range each time.
    for (std::size_t i = d.size(); i-- > 0;) {
        while (!window.empty() && d[window.back()] <= d[i])
            window.pop_back();
        window.push_back(i);
        if (window.front() >= i + w)
            window.pop_front();
        ahead[i] = d[window.front()];
    }
    auto most = [&](std::size_t from) { return from < ahead.size() ? ahead[from] : 0.0; };
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // Small bends are ignored, and so is anything within 10 ms of the last find, so that one
        // click is reported once.
        if (d[i] < 0.02 || (!found.empty() && i <= found.back() + w))
            continue;
        // The 10 ms before (shorter at the start) and the 10 ms after.
        double before =
            i >= w + 1 ? most(i - w - 1) : (i >= 2 ? *std::max_element(d.begin(), d.begin() + (i - 1)) : 0.0);
        double around = std::max(before, most(i + 2));
        // The places next to i are left out of around, because one jump marks several. A step from
        // 0 to 0.5 gives 0.5 twice and is found at the first; a single sample of 0.5 gives 0.5,
        // 1.0, 0.5 and is found at the middle one.
        if (d[i] > 4.0 * around)
            found.push_back(i);
    }
    return found;
}

std::vector<double> smallSpeaker(std::span<const double> signal, int sampleRate) {
    std::vector<double> s(signal.begin(), signal.end());
    // Two sections of a fourth-order Butterworth.
    for (double q : {0.5411961, 1.3065630}) {
        // A new filter for each section, so the second starts fresh and works on the output of the
        // first.
        sdl::Filter f(sdl::Biquad::highPass(300.0, q, sampleRate));
        for (double &v : s)
            v = f(v);
    }
    return s;
}

// The largest distance from zero on either side; an empty signal gives 0.
double peak(std::span<const double> signal) {
    double p = 0;
    for (double v : signal)
        p = std::max(p, std::abs(v));
    return p;
}

} // namespace rinkside::sounds
