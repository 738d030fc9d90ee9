#include "platform/sdl/voice_choir.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/biquad.h"

namespace rinkside::sdl::synth {

namespace {

struct Formants {
    double f1, f2, f3;
};

// Averages of men's and women's formants, in Hz.
constexpr std::array<Formants, kVowels> kFormants{{
    {770, 1200, 2600}, // A, as in "hard"
    {560, 1800, 2550}, // E, as in "hey"
    {560, 900, 2500},  // O, as in "go"
    {350, 900, 2350},  // U, as in "ooh"
    {540, 1350, 2450}, // Er, the murmured vowel
}};

constexpr std::array<int, 6> kHarmonics{8, 12, 18, 26, 38, 54};

// Three seconds of white noise (a power of two of samples), read from a
// random place for each syllable's breath: cheaper than a draw per sample.
const std::vector<float> &breathNoise() {
    static const std::vector<float> noise = [] {
        Random r(0xB4EA7ull);
        std::vector<float> n(1u << 16);
        for (float &v : n)
            v = static_cast<float>(r.bipolar());
        return n;
    }();
    return noise;
}

// One syllable's sound source: the buzz at a pitch gliding by `stepChange`
// cycles a sample, perhaps wobbling, and breath noise.
class Glottis {
  public:
    Glottis(const Wavetable &buzz, double step, double stepChange, double breath, Random &r)
        : buzz_(buzz), step_(step), stepChange_(stepChange), breath_(breath), phase_(r.uniform()),
          noiseAt_(static_cast<std::size_t>(r.next())) {}
    void wobbleBy(double depth, double cycles, Random &r) {
        vibrato_ = depth;
        wobbleStep_ = cycles;
        wobble_ = Phase(r.uniform());
    }
    template <bool kWobbles> double next() {
        double advance = step_;
        if constexpr (kWobbles)
            advance *= 1.0 + vibrato_ * sine_.at(wobble_.advance(wobbleStep_));
        step_ += stepChange_;
        return buzz_.at(phase_.advance(advance)) + breath_ * noise_[noiseAt_++ & (noise_.size() - 1)];
    }

  private:
    const Wavetable &buzz_;
    const Wavetable &sine_ = Wavetable::sine();
    const std::vector<float> &noise_ = breathNoise();
    double step_, stepChange_, breath_;
    Phase phase_;
    std::size_t noiseAt_;
    double vibrato_ = 0, wobbleStep_ = 0;
    Phase wobble_;
};

// Adds `n` samples of `source` into `out`, gated on over the attack, held,
// gated off over the release.
template <class Source>
void gated(float *out, std::size_t n, std::size_t attack, std::size_t release, double level, Source source) {
    for (std::size_t i = 0; i < attack; ++i)
        out[i] += static_cast<float>(level * smooth(static_cast<double>(i) / static_cast<double>(attack)) * source());
    for (std::size_t i = attack; i < n - release; ++i)
        out[i] += static_cast<float>(level * source());
    for (std::size_t i = n - release; i < n; ++i)
        out[i] +=
            static_cast<float>(level * smooth(static_cast<double>(n - i) / static_cast<double>(release)) * source());
}

} // namespace

VoiceChoir::VoiceChoir(int rate, double seconds, std::uint64_t seed, double effort)
    : rate_(rate / 2), outSamples_(samplesOf(seconds, rate)), effort_(effort), noise_(seed) {
    // A glottal buzz falls about 12 dB an octave, a shout less so.
    double tilt = 1.25 - 0.45 * effort;
    for (int harmonics : kHarmonics) {
        std::vector<double> amps(static_cast<std::size_t>(harmonics));
        for (int k = 1; k <= harmonics; ++k)
            amps[static_cast<std::size_t>(k - 1)] = std::pow(k, -tilt);
        buzz_.emplace_back(amps);
        buzzHarmonics_.push_back(harmonics);
    }
    std::size_t n = outSamples_ / 2 + 2;
    for (auto &b : bus_)
        b.assign(n, 0.0f);
    consonants_.assign(outSamples_, 0.0f);
}

const Wavetable &VoiceChoir::buzzFor(double maxHz) const {
    // The most harmonics that stay under 45 % of the rate.
    std::size_t best = 0;
    for (std::size_t i = 0; i < buzzHarmonics_.size(); ++i)
        if (buzzHarmonics_[i] * maxHz < 0.45 * rate_)
            best = i;
    return buzz_[best];
}

void VoiceChoir::sing(const Syllable &s) {
    std::vector<float> &bus = bus_[static_cast<std::size_t>(s.vowel)];
    std::size_t at = samplesOf(s.start, rate_);
    std::size_t n = samplesOf(s.length, rate_);
    if (at >= bus.size() || n == 0)
        return;
    n = std::min(n, bus.size() - at);
    const Wavetable &buzz = buzzFor(s.pitchHz * std::max(1.0, s.glide) * (1.0 + s.vibrato));
    std::size_t attack = std::min(n, samplesOf(s.attack, rate_) + 1);
    std::size_t release = std::min(n - attack, samplesOf(s.release, rate_) + 1);
    Glottis voice(buzz, s.pitchHz / rate_, (s.glide - 1.0) * s.pitchHz / rate_ / static_cast<double>(n), s.breath,
                  noise_);
    float *out = bus.data() + at;
    if (s.vibrato > 0) {
        voice.wobbleBy(s.vibrato, noise_.between(4.5, 7.0) / rate_, noise_);
        gated(out, n, attack, release, s.level, [&voice] { return voice.next<true>(); });
    } else {
        gated(out, n, attack, release, s.level, [&voice] { return voice.next<false>(); });
    }
    if (s.consonant > 0) { // at the full rate: hiss reaches higher than voice
        std::size_t burst = samplesOf(0.035, 2 * rate_);
        std::size_t onset = 2 * at, from = onset > burst / 2 ? onset - burst / 2 : 0;
        for (std::size_t i = 0; i < burst && from + i < consonants_.size(); ++i) {
            double t = static_cast<double>(i) / static_cast<double>(burst);
            consonants_[from + i] +=
                static_cast<float>(s.consonant * s.level * smooth(t * 4.0) * (1.0 - t) * noise_.bipolar());
        }
    }
}

std::vector<double> VoiceChoir::render() {
    std::vector<double> out(outSamples_, 0.0);
    addTo(out, 1.0);
    return out;
}

void VoiceChoir::addTo(std::vector<double> &out, double gain) {
    std::size_t n = bus_[0].size();
    // Lanes: F1 and F2 of each vowel; then F3 and the fundamental's
    // warmth, alike for all vowels.
    constexpr std::size_t kF3 = 2 * kVowels, kBody = kF3 + 1;
    FilterBank<12> bank;
    double jaw = 1.0 + 0.12 * effort_; // a shout opens the jaw: F1 higher
    for (std::size_t v = 0; v < kVowels; ++v) {
        bank.set(v, Biquad::bandPass(kFormants[v].f1 * jaw, 6.0, rate_), 1.0);
        bank.set(kVowels + v, Biquad::bandPass(kFormants[v].f2, 9.0, rate_), 0.7);
    }
    bank.set(kF3, Biquad::bandPass(2500, 4.0, rate_), 0.2 + 0.25 * effort_);
    bank.set(kBody, Biquad::bandPass(230, 0.8, rate_), 0.3);
    std::vector<float> half(n);
    std::array<float, 12> in{};
    for (std::size_t i = 0; i < n; ++i) {
        float all = 0;
        for (std::size_t v = 0; v < kVowels; ++v) {
            in[v] = in[kVowels + v] = bus_[v][i];
            all += bus_[v][i];
        }
        in[kF3] = in[kBody] = all;
        half[i] = static_cast<float>(bank(in));
    }
    addFromHalfRate(out, half, gain);
    // The consonants' hiss, "t", "k" and "s".
    Filter hiss(Biquad::bandPass(4500, 0.9, 2 * rate_));
    for (std::size_t i = 0; i < out.size() && i < consonants_.size(); ++i)
        out[i] += gain * 1.6 * hiss(consonants_[i]);
}

void talk(VoiceChoir &choir, Random &r, const Talker &who, double from, double to) {
    static constexpr std::array<Vowel, 8> kTalkVowels{Vowel::A,  Vowel::E, Vowel::O, Vowel::Er,
                                                      Vowel::Er, Vowel::A, Vowel::U, Vowel::E};
    double meanSyllable = 1.0 / who.syllablesPerSecond;
    double t = from + r.between(0.0, 2.0);
    // A bout of talk lasts a few seconds; the pause after it keeps the
    // share of time talking.
    while (t < to) {
        double bout = r.between(1.2, 4.5);
        double end = std::min(to, t + bout);
        double declination = r.between(0.5, 1.0) * who.pitchRange;
        double boutStart = t;
        while (t < end) {
            double length = meanSyllable * r.between(0.55, 1.0);
            bool stressed = r.chance(0.3);
            double along = (t - boutStart) / bout;
            double semis =
                declination * (1.0 - 2.0 * along) + r.between(-0.6, 0.6) * who.pitchRange + (stressed ? 1.5 : 0.0);
            Syllable s;
            s.start = t;
            s.length = length * (stressed ? 1.3 : 1.0);
            s.vowel = kTalkVowels[static_cast<std::size_t>(r.below(static_cast<int>(kTalkVowels.size())))];
            s.pitchHz = who.pitchHz * std::exp2(semis / 12.0);
            s.glide = std::exp2(r.between(-1.5, 1.0) / 12.0);
            s.level = who.level * (stressed ? 1.0 + who.stress : 1.0) * r.between(0.7, 1.0);
            s.attack = std::min(0.035, 0.3 * s.length);
            s.release = std::min(0.06, 0.4 * s.length);
            s.consonant = r.chance(0.5) ? r.between(0.1, 0.3) : 0.0;
            s.vibrato = 0.004; // no voice holds its pitch dead still
            choir.sing(s);
            t += s.length + meanSyllable * r.between(0.05, 0.45);
        }
        t += bout * (1.0 - who.talkShare) / std::max(0.05, who.talkShare) * r.between(0.5, 1.5);
    }
}

void shout(VoiceChoir &choir, Random &r, double at, double pitchHz, double level) {
    static constexpr std::array<Vowel, 4> kCallVowels{Vowel::O, Vowel::A, Vowel::U, Vowel::E};
    int syllables = 1 + r.below(3);
    double t = at;
    for (int k = 0; k < syllables; ++k) {
        bool last = k + 1 == syllables;
        Syllable s;
        s.start = t;
        s.length = last ? r.between(0.35, 0.6) : r.between(0.15, 0.25);
        s.vowel = kCallVowels[static_cast<std::size_t>(r.below(static_cast<int>(kCallVowels.size())))];
        s.pitchHz = pitchHz * std::exp2((last ? 2.0 : 0.0) / 12.0);
        s.glide = std::exp2((last ? r.between(-5.0, -2.0) : 0.5) / 12.0);
        s.level = level;
        s.attack = 0.02;
        s.release = last ? 0.12 : 0.04;
        s.breath = 0.2;
        s.consonant = 0.3;
        s.vibrato = 0.012;
        choir.sing(s);
        t += s.length + 0.03;
    }
}

double voicePitch(Random &r, double raiseSemitones) {
    double base = r.chance(0.5) ? r.between(95, 135) : r.between(180, 240);
    return base * std::exp2(raiseSemitones / 12.0);
}

} // namespace rinkside::sdl::synth
