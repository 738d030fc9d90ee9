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
constexpr std::size_t kNoiseSamples = 1u << 16;
const std::vector<float> &breathNoise() {
    static const std::vector<float> noise = [] {
        Random r(0xB4EA7ull);
        std::vector<float> n(kNoiseSamples);
        for (float &v : n)
            v = static_cast<float>(r.bipolar());
        return n;
    }();
    return noise;
}

// One syllable's sound source: the buzz at a pitch gliding by `stepChange`
// cycles a sample, perhaps wobbling, and breath noise. The pitch is worked
// out anew every 16 samples, a third of a millisecond or so at the voices'
// rate; in between the phase moves on by whole fractions of a cycle.
class Glottis {
  public:
    Glottis(const Wavetable &buzz, double step, double stepChange, double breath, Random &r)
        : buzz_(&buzz), step_(step), stepChange_(stepChange), breath_(static_cast<float>(breath)),
          phase_(static_cast<std::uint32_t>(r.next())), noiseAt_(static_cast<std::size_t>(r.next())) {}
    void wobbleBy(double depth, double cycles, Random &r) {
        vibrato_ = depth;
        wobbleStep_ = cycles * kEvery;
        wobble_ = Phase(r.uniform());
    }
    float next() {
        if (untilPitch_-- == 0)
            repitch();
        phase_ += advance_;
        return static_cast<float>(buzz_->at(phase_)) + breath_ * noise_[noiseAt_++ & kNoiseMask];
    }

  private:
    static constexpr int kEvery = 16;
    static constexpr std::size_t kNoiseMask = kNoiseSamples - 1;

    void repitch() {
        untilPitch_ = kEvery - 1;
        double cycles = step_;
        if (vibrato_ > 0)
            cycles *= 1.0 + vibrato_ * Wavetable::sine().at(wobble_.advance(wobbleStep_));
        advance_ = static_cast<std::uint32_t>(cycles * 4294967296.0);
        step_ += stepChange_ * kEvery;
    }

    const Wavetable *buzz_;
    const float *noise_ = breathNoise().data();
    double step_, stepChange_;
    float breath_;
    std::uint32_t phase_, advance_ = 0;
    std::size_t noiseAt_;
    int untilPitch_ = 0;
    double vibrato_ = 0, wobbleStep_ = 0;
    Phase wobble_;
};

// How many half-rate samples a block holds: the buses of a block stay in
// the processor's cache.
constexpr std::size_t kBlock = 2048;
// A consonant's burst, at the output rate, is centred on its vowel's onset.
constexpr double kBurstSeconds = 0.035;

} // namespace

// A syllable being sung: its source, where it is and how far it got.
struct VoiceChoir::Voice {
    Glottis source;
    std::size_t at, length, attack, release; // half-rate samples
    std::size_t burstAt, burst;              // output-rate samples
    Vowel vowel;
    double level, consonant;

    std::size_t end() const { return std::max(at + length, (burstAt + burst + 1) / 2); }

    // Adds the samples [from, to) of the whole choir's time that are this
    // syllable's into `bus`, which starts at `busAt`: gated on over the
    // attack, held, gated off over the release.
    void sing(float *bus, std::size_t busAt, std::size_t from, std::size_t to) {
        const auto gain = static_cast<float>(level);
        const std::size_t hold = at + attack, fall = at + length - release;
        Glottis g = source; // a copy the compiler can keep in registers
        std::size_t t = std::max(from, at);
        for (const std::size_t end = std::min(to, hold); t < end; ++t)
            bus[t - busAt] +=
                gain * static_cast<float>(smooth(static_cast<double>(t - at) / static_cast<double>(attack))) * g.next();
        for (const std::size_t end = std::min(to, fall); t < end; ++t)
            bus[t - busAt] += gain * g.next();
        for (const std::size_t end = std::min(to, at + length); t < end; ++t)
            bus[t - busAt] +=
                gain * static_cast<float>(smooth(static_cast<double>(at + length - t) / static_cast<double>(release))) *
                g.next();
        source = g;
    }
};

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
}

const Wavetable &VoiceChoir::buzzFor(double maxHz) const {
    // The most harmonics that stay under 45 % of the rate.
    std::size_t best = 0;
    for (std::size_t i = 0; i < buzzHarmonics_.size(); ++i)
        if (buzzHarmonics_[i] * maxHz < 0.45 * rate_)
            best = i;
    return buzz_[best];
}

VoiceChoir::Voice VoiceChoir::start(const Syllable &s) {
    std::size_t at = samplesOf(s.start, rate_), n = std::max<std::size_t>(1, samplesOf(s.length, rate_));
    std::size_t attack = std::min(n, samplesOf(s.attack, rate_) + 1);
    std::size_t release = std::min(n - attack, samplesOf(s.release, rate_) + 1);
    const Wavetable &buzz = buzzFor(s.pitchHz * std::max(1.0, s.glide) * (1.0 + s.vibrato));
    Glottis source(buzz, s.pitchHz / rate_, (s.glide - 1.0) * s.pitchHz / rate_ / static_cast<double>(n), s.breath,
                   noise_);
    if (s.vibrato > 0)
        source.wobbleBy(s.vibrato, noise_.between(4.5, 7.0) / rate_, noise_);
    std::size_t burst = s.consonant > 0 ? samplesOf(kBurstSeconds, 2 * rate_) : 0;
    std::size_t burstAt = 2 * at > burst / 2 ? 2 * at - burst / 2 : 0;
    return {source, at, n, attack, release, burstAt, burst, s.vowel, s.level, s.consonant};
}

std::vector<double> VoiceChoir::render() {
    std::vector<double> out(outSamples_, 0.0);
    addTo(out, 1.0);
    return out;
}

void VoiceChoir::addTo(std::vector<double> &out, double gain) {
    std::stable_sort(syllables_.begin(), syllables_.end(),
                     [](const Syllable &a, const Syllable &b) { return a.start < b.start; });
    // Lanes: F1 and F2 of each vowel; then F3 and the fundamental's
    // warmth, alike for all vowels.
    constexpr std::size_t kF3 = 2 * kVowels, kBody = kF3 + 1, kLanes = 12;
    FilterBank<kLanes> bank;
    double jaw = 1.0 + 0.12 * effort_; // a shout opens the jaw: F1 higher
    for (std::size_t v = 0; v < kVowels; ++v) {
        bank.set(v, Biquad::bandPass(kFormants[v].f1 * jaw, 6.0, rate_), 1.0);
        bank.set(kVowels + v, Biquad::bandPass(kFormants[v].f2, 9.0, rate_), 0.7);
    }
    bank.set(kF3, Biquad::bandPass(2500, 4.0, rate_), 0.2 + 0.25 * effort_);
    bank.set(kBody, Biquad::bandPass(230, 0.8, rate_), 0.3);
    // The consonants' hiss, "t", "k" and "s", at the output rate: it
    // reaches higher than voice.
    Filter hiss(Biquad::bandPass(4500, 0.9, 2 * rate_));
    HalfRateAdder up(out, gain);

    const std::size_t n = outSamples_ / 2 + 1;
    std::array<std::vector<float>, kVowels> bus;
    for (auto &b : bus)
        b.resize(kBlock);
    std::vector<float> consonants(2 * kBlock);
    std::vector<Voice> singing;
    std::size_t next = 0;
    std::vector<float> in(kBlock * kLanes, 0.0f), voiced(kBlock);
    for (std::size_t from = 0; from < n; from += kBlock) {
        const std::size_t to = std::min(n, from + kBlock);
        for (auto &b : bus)
            std::fill(b.begin(), b.end(), 0.0f);
        std::fill(consonants.begin(), consonants.end(), 0.0f);
        // Syllables begin (their consonant a little before them) and end.
        while (next < syllables_.size() && samplesOf(syllables_[next].start - kBurstSeconds, rate_) < to)
            singing.push_back(start(syllables_[next++]));
        for (Voice &v : singing) {
            v.sing(bus[static_cast<std::size_t>(v.vowel)].data(), from, from, to);
            for (std::size_t t = std::max(2 * from, v.burstAt); t < std::min(2 * to, v.burstAt + v.burst); ++t) {
                double u = static_cast<double>(t - v.burstAt) / static_cast<double>(v.burst);
                consonants[t - 2 * from] +=
                    static_cast<float>(v.consonant * v.level * smooth(u * 4.0) * (1.0 - u) * noise_.bipolar());
            }
        }
        std::erase_if(singing, [to](const Voice &v) { return v.end() <= to; });
        for (std::size_t i = 0; i < to - from; ++i) {
            float *lanes = &in[i * kLanes], all = 0;
            for (std::size_t v = 0; v < kVowels; ++v) {
                lanes[v] = lanes[kVowels + v] = bus[v][i];
                all += bus[v][i];
            }
            lanes[kF3] = lanes[kBody] = all;
        }
        std::fill(voiced.begin(), voiced.end(), 0.0f);
        bank.run(in.data(), to - from, voiced.data());
        for (std::size_t i = 0; i < to - from; ++i)
            up.push(voiced[i]);
        for (std::size_t t = 2 * from; t < std::min(2 * to, out.size()); ++t)
            out[t] += gain * 1.6 * hiss(consonants[t - 2 * from]);
    }
    up.finish();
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
