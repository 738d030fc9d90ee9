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

// One syllable's sound source: the buzz at a gliding pitch, perhaps
// wobbling, and breath noise.
struct Glottis {
    const Wavetable &buzz;
    const std::vector<float> &noise;
    double breath, step, stepChange, phase;
    std::size_t noiseAt;
    double vibrato = 0, wobble = 0, wobbleStep = 0;

    void wobbleBy(double depth, double start, double cycles) {
        vibrato = depth;
        wobble = start;
        wobbleStep = cycles;
    }
    double next() {
        double advance = step;
        if (vibrato > 0) {
            wobble += wobbleStep;
            if (wobble >= 1.0)
                wobble -= 1.0;
            advance *= 1.0 + vibrato * Wavetable::sine().at(wobble);
        }
        phase += advance;
        step += stepChange;
        if (phase >= 1.0)
            phase -= 1.0;
        return buzz.at(phase) + breath * noise[noiseAt++ & (noise.size() - 1)];
    }
};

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
    consonants_.assign(n, 0.0f);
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
    const std::vector<float> &breath = breathNoise();
    std::size_t attack = std::min(n, samplesOf(s.attack, rate_) + 1);
    std::size_t release = std::min(n - attack, samplesOf(s.release, rate_) + 1);
    Glottis voice{buzz,
                  breath,
                  s.breath,
                  s.pitchHz / rate_,
                  (s.glide - 1.0) * s.pitchHz / rate_ / static_cast<double>(n),
                  noise_.uniform(),
                  static_cast<std::size_t>(noise_.next())};
    if (s.vibrato > 0)
        voice.wobbleBy(s.vibrato, noise_.uniform(), noise_.between(4.5, 7.0) / rate_);
    auto next = [&voice] { return voice.next(); };
    // Gated on over the attack, held, gated off over the release.
    float *out = bus.data() + at;
    for (std::size_t i = 0; i < attack; ++i)
        out[i] += static_cast<float>(s.level * smooth(static_cast<double>(i) / static_cast<double>(attack)) * next());
    for (std::size_t i = attack; i < n - release; ++i)
        out[i] += static_cast<float>(s.level * next());
    for (std::size_t i = n - release; i < n; ++i)
        out[i] +=
            static_cast<float>(s.level * smooth(static_cast<double>(n - i) / static_cast<double>(release)) * next());
    if (s.consonant > 0) {
        std::size_t burst = samplesOf(0.035, rate_);
        std::size_t from = at > burst / 2 ? at - burst / 2 : 0;
        for (std::size_t i = 0; i < burst && from + i < consonants_.size(); ++i) {
            double t = static_cast<double>(i) / static_cast<double>(burst);
            consonants_[from + i] +=
                static_cast<float>(s.consonant * s.level * smooth(t * 4.0) * (1.0 - t) * noise_.bipolar());
        }
    }
}

std::vector<double> VoiceChoir::render() {
    std::size_t n = consonants_.size();
    // Lanes: F1 and F2 of each vowel; then F3 and the fundamental's
    // warmth, alike for all vowels. The consonants' hiss on its own.
    constexpr std::size_t kF3 = 2 * kVowels, kBody = kF3 + 1;
    FilterBank<12> bank;
    double jaw = 1.0 + 0.12 * effort_; // a shout opens the jaw: F1 higher
    for (std::size_t v = 0; v < kVowels; ++v) {
        bank.set(v, Biquad::bandPass(kFormants[v].f1 * jaw, 6.0, rate_), 1.0);
        bank.set(kVowels + v, Biquad::bandPass(kFormants[v].f2, 9.0, rate_), 0.7);
    }
    bank.set(kF3, Biquad::bandPass(2500, 4.0, rate_), 0.2 + 0.25 * effort_);
    bank.set(kBody, Biquad::bandPass(230, 0.8, rate_), 0.3);
    Filter hiss(Biquad::bandPass(3200, 1.5, rate_));
    std::vector<double> half(n);
    std::array<float, 12> in{};
    for (std::size_t i = 0; i < n; ++i) {
        float all = 0;
        for (std::size_t v = 0; v < kVowels; ++v) {
            in[v] = in[kVowels + v] = bus_[v][i];
            all += bus_[v][i];
        }
        in[kF3] = in[kBody] = all;
        half[i] = bank(in) + 0.5 * hiss(consonants_[i]);
    }
    // Up to the output rate: the samples between by cubic interpolation,
    // which keeps the mirror images of the voices well down.
    std::vector<double> out(outSamples_);
    auto h = [&half](std::size_t k, std::ptrdiff_t d) {
        auto j = static_cast<std::ptrdiff_t>(k) + d;
        return j < 0 || j >= static_cast<std::ptrdiff_t>(half.size()) ? 0.0 : half[static_cast<std::size_t>(j)];
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::size_t k = i / 2;
        out[i] = i % 2 == 0 ? half[k] : (9.0 * (h(k, 0) + h(k, 1)) - h(k, -1) - h(k, 2)) / 16.0;
    }
    return out;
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
            choir.sing(s);
            t += s.length + meanSyllable * r.between(0.05, 0.45);
        }
        t += bout * (1.0 - who.talkShare) / std::max(0.05, who.talkShare) * r.between(0.5, 1.5);
    }
}

double voicePitch(Random &r, double raiseSemitones) {
    double base = r.chance(0.5) ? r.between(95, 135) : r.between(180, 240);
    return base * std::exp2(raiseSemitones / 12.0);
}

} // namespace rinkside::sdl::synth
