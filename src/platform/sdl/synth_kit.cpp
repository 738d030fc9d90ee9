/*
 * Builds one-period tables from sums of harmonics, and supplies the hall, the fades and the mixing
 * for whole buffers. The tables derive from a single sine table made on first use. addHall() feeds
 * a Reverb at half the rate and lets a HalfRateAdder write the answer back into the same buffer. A
 * Reverb's delay lines move on with every call, so one instance serves one signal, in order.
 */
#include "platform/sdl/synth_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rinkside::sdl::synth {

std::uint64_t mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

namespace {

const std::vector<double> &sineTable() {
    static const std::vector<double> table = [] {
        std::vector<double> t(Wavetable::kSize);
        for (int i = 0; i < Wavetable::kSize; ++i)
            t[static_cast<std::size_t>(i)] = std::sin(2.0 * std::numbers::pi * i / Wavetable::kSize);
        return t;
    }();
    return table;
}

} // namespace

Wavetable::Wavetable(std::span<const double> amplitudes) : table_(kSize + 1, 0.0f) {
    // Harmonic k at sample i is the sine at k * i, wrapped: no sin() here.
    const std::vector<double> &sine = sineTable();
    std::vector<double> sum(kSize, 0.0);
    for (std::size_t k = 0; k < amplitudes.size(); ++k) {
        double a = amplitudes[k];
        if (a == 0)
            continue;
        std::size_t step = k + 1, at = 0;
        // Harmonic 3 takes every third entry: 0, 3, 6 and on. The mask wraps the index correctly
        // only because kSize is a power of two.
        for (std::size_t i = 0; i < kSize; ++i, at = (at + step) & (kSize - 1))
            sum[i] += a * sine[at];
    }
    for (std::size_t i = 0; i < kSize; ++i)
        table_[i] = static_cast<float>(sum[i]);
    // The extra entry lets at() interpolate past the last sample without wrapping its index.
    table_[kSize] = table_[0];
}

const Wavetable &Wavetable::sine() {
    static const double one[] = {1.0};
    static const Wavetable table(one);
    return table;
}

OnePole::OnePole(double hz, int rate, double start)
    : k_(1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate)), y_(start) {}

Reverb::Reverb(int rate, double decaySeconds, double dampingHz)
    : damping_(1.0 - std::exp(-2.0 * std::numbers::pi * dampingHz / rate)) {
    // Delays in ms, mutually prime-ish, long enough for a big hall.
    for (double ms : {41.1, 47.3, 53.9, 59.7, 67.1}) {
        Line l;
        l.buf.assign(samplesOf(ms / 1000.0, rate), 0.0f);
        // Each pass loses its share of 60 dB over decaySeconds: at 2.2 s the 41.1 ms line gets
        // 10^(-0.056), about 0.88. Longer lines get less, so they all die away together.
        l.gain = std::pow(10.0, -3.0 * (ms / 1000.0) / decaySeconds);
        combs_.push_back(std::move(l));
    }
    for (double ms : {11.3, 4.1}) {
        Line l;
        l.buf.assign(samplesOf(ms / 1000.0, rate), 0.0f);
        l.gain = 0.6;
        allPasses_.push_back(std::move(l));
    }
}

double Reverb::operator()(double x) {
    double sum = 0;
    for (Line &c : combs_) {
        double out = c.buf[c.at];
        // The low-pass sits inside the loop, so high frequencies lose more on every round and the
        // tail darkens as it fades.
        c.damped += damping_ * (out - c.damped);
        c.buf[c.at] = static_cast<float>(x + c.gain * c.damped);
        c.at = c.at + 1 == c.buf.size() ? 0 : c.at + 1;
        sum += out;
    }
    double y = sum / static_cast<double>(combs_.size());
    for (Line &a : allPasses_) {
        double delayed = a.buf[a.at];
        double in = y + a.gain * delayed;
        a.buf[a.at] = static_cast<float>(in);
        a.at = a.at + 1 == a.buf.size() ? 0 : a.at + 1;
        y = delayed - a.gain * in;
    }
    return y;
}

void addHall(std::vector<double> &s, int rate, double decaySeconds, double dampingHz, double wet) {
    // The hall hears each pair of samples as one; its answer is written
    // behind the pair being read, so what it hears is still dry.
    Reverb hall(rate / 2, decaySeconds, dampingHz);
    HalfRateAdder tail(s, wet);
    // An odd last sample has no partner and does not reach the hall.
    for (std::size_t k = 0; 2 * k + 1 < s.size(); ++k)
        tail.push(hall(0.5 * (s[2 * k] + s[2 * k + 1])));
    tail.finish();
}

void fadeEdges(std::vector<double> &s, int rate, double inSeconds, double outSeconds) {
    std::size_t nIn = std::min(s.size(), samplesOf(inSeconds, rate));
    std::size_t nOut = std::min(s.size(), samplesOf(outSeconds, rate));
    for (std::size_t i = 0; i < nIn; ++i)
        s[i] *= smooth(static_cast<double>(i) / static_cast<double>(nIn));
    // Counted from the end, so the last sample becomes 0. In a buffer shorter than both fades
    // together, they overlap and multiply.
    for (std::size_t i = 0; i < nOut; ++i)
        s[s.size() - 1 - i] *= smooth(static_cast<double>(i) / static_cast<double>(nOut));
}

void addAt(std::vector<double> &dst, std::span<const double> src, std::size_t at, double gain) {
    for (std::size_t i = 0; i < src.size() && at + i < dst.size(); ++i)
        dst[at + i] += gain * src[i];
}

} // namespace rinkside::sdl::synth
