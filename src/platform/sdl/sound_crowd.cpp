// The three crowd beds. Each is a murmur of talking voices over a distant
// roar in a reverberant hall; what sets them apart is what the stands do
// on top: clapping along (1), chanting the club's name (2), a drum with
// shouts answering it (3). The level wanders a little, with no swells:
// the crowd reacts only to what happens on the ice (the goal and "ooh"
// sounds).
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/crowd_noises.h"
#include "platform/sdl/sound_parts.h"
#include "platform/sdl/synth_kit.h"
#include "platform/sdl/voice_choir.h"

namespace rinkside::sdl {

namespace {

using namespace synth;

constexpr double kBedSeconds = 32.0;

// What the stands do together, on top of the murmur.
enum class Together { Clapping, Chanting, Drumming };

// What one bed's stands are like.
struct BedMood {
    int talkers;
    double effort; // 0 talk, 1 shouting
    double raise;  // semitones the voices are raised
    double roar;   // distant crowd under the voices
    Together together;
    double togetherLevel;
    double shouts;   // calls from the stands, a minute
    double whistles; // through the fingers, a minute
};

constexpr std::array<BedMood, 3> kMoods{{
    {16, 0.25, 0.0, 0.45, Together::Clapping, 4.0, 4.0, 0.0},
    {18, 0.5, 1.5, 0.55, Together::Chanting, 1.0, 3.0, 2.0},
    {18, 0.4, 1.0, 0.5, Together::Drumming, 1.0, 8.0, 5.0},
}};

// A slowly wandering gain: +-range dB, a new aim every few seconds.
class Drift {
  public:
    Drift(std::uint64_t seed, int rate, double rangeDb)
        : r_(seed), rate_(rate), rangeDb_(rangeDb), smooth_(0.25, rate, 1.0) {}
    double operator()() {
        if (untilNext_-- == 0) {
            aim_ = std::pow(10.0, rangeDb_ * r_.bipolar() / 20.0);
            untilNext_ = samplesOf(r_.between(1.5, 4.0), rate_);
        }
        return smooth_(aim_);
    }

  private:
    Random r_;
    int rate_;
    double rangeDb_;
    OnePole smooth_;
    double aim_ = 1.0;
    std::size_t untilNext_ = 0;
};

// Clapping along in bouts: a few start, the rest join, they tire.
void clapping(std::vector<double> &s, Random &r, double level, int rate) {
    const std::size_t length = samplesOf(0.09, rate); // the hands' spread, the ring after
    for (double t = r.between(1.0, 3.0); t < kBedSeconds - 6.0; t += r.between(3.0, 6.0)) {
        double beat = r.between(0.42, 0.5);
        int count = 10 + r.below(10);
        for (int k = 0; k < count; ++k) {
            double along = static_cast<double>(k) / count;
            int hands = static_cast<int>(8 + 30 * std::sin(3.14159 * std::min(1.0, along * 1.3)));
            // Each clap on its own, from a little before its beat.
            double at = t + k * beat - 0.02;
            std::vector<double> clap(length, 0.0);
            clapTogether(clap, r, 0.02, hands, 0.5, rate);
            ClapTone tone(rate);
            for (double &c : clap)
                c = tone(c);
            addAt(s, clap, samplesOf(at, rate), level);
        }
        t += count * beat;
    }
}

// "Grol-lers!": many voices on two notes, two beats a call.
void chanting(VoiceChoir &choir, Random &r) {
    struct Call {
        double beat, beats;
        Vowel vowel;
        double semitones;
    };
    const std::array<Call, 2> calls{{{0.0, 0.75, Vowel::O, 0.0}, {1.0, 0.85, Vowel::Er, -3.0}}};
    std::vector<double> pitches;
    for (int v = 0; v < 16; ++v)
        pitches.push_back(r.chance(0.6) ? r.between(140, 160) : r.between(280, 320));
    for (double t = r.between(0.5, 2.0); t < kBedSeconds - 4.0; t += r.between(2.0, 5.0)) {
        double beat = r.between(0.4, 0.46);
        int repeats = 4 + r.below(5);
        for (int k = 0; k < repeats; ++k) {
            double join = std::min(1.0, 0.4 + 0.3 * k); // the chant catches on
            for (double pitch : pitches) {
                if (!r.chance(join))
                    continue;
                for (const Call &c : calls) {
                    Syllable s;
                    s.start = t + (2 * k + c.beat) * beat + 0.025 * r.bipolar();
                    s.length = c.beats * beat * r.between(0.85, 1.0);
                    s.vowel = c.vowel;
                    s.pitchHz = pitch * std::exp2((c.semitones + 0.3 * r.bipolar()) / 12.0);
                    s.glide = std::exp2(-0.8 / 12.0);
                    s.level = 0.5 * r.between(0.6, 1.0);
                    s.attack = 0.03;
                    s.release = 0.08;
                    s.consonant = c.vowel == Vowel::O ? 0.2 : 0.1;
                    choir.sing(s);
                }
            }
        }
        t += 2 * repeats * beat;
    }
}

// "Boom, boom, boom-boom-boom", and the stands shout "hey!" on the last.
void drumming(std::vector<double> &drum, double level, VoiceChoir &choir, Random &r, int rate) {
    const std::array<double, 5> kStrokes{0.0, 1.0, 2.0, 2.5, 3.0};
    // A few strokes, each a little different, played over and over.
    std::vector<std::vector<double>> strokes;
    for (int k = 0; k < 3; ++k)
        strokes.push_back(drumStroke(r, rate));
    std::vector<double> shouters;
    for (int v = 0; v < 14; ++v)
        shouters.push_back(voicePitch(r, 4.0));
    for (double t = r.between(0.5, 1.5); t < kBedSeconds - 4.0; t += r.between(2.0, 4.0)) {
        double beat = r.between(0.36, 0.42);
        int bars = 5 + r.below(5);
        for (int bar = 0; bar < bars; ++bar) {
            double barStart = t + bar * 4 * beat;
            for (double stroke : kStrokes)
                addAt(drum, strokes[static_cast<std::size_t>(r.below(3))],
                      samplesOf(barStart + stroke * beat + 0.004 * r.bipolar(), rate),
                      level * (stroke == 0.0 ? 1.0 : 0.8));
            for (double pitch : shouters) {
                if (!r.chance(0.7))
                    continue;
                Syllable s;
                s.start = barStart + 3.0 * beat + 0.03 + 0.03 * r.bipolar();
                s.length = r.between(0.22, 0.32);
                s.vowel = Vowel::E;
                s.pitchHz = pitch;
                s.glide = std::exp2(-2.0 / 12.0);
                s.level = 0.45 * r.between(0.6, 1.0);
                s.attack = 0.02;
                s.release = 0.09;
                s.breath = 0.15;
                s.consonant = 0.35; // the h of "hey"
                choir.sing(s);
            }
        }
        t += bars * 4 * beat;
    }
}

// What the stands do together, added into `s`.
void addStands(std::vector<double> &s, Together what, double level, std::uint64_t seed, int rate) {
    Random r(seedOf(seed, 1));
    if (what == Together::Clapping) {
        clapping(s, r, level, rate);
        return;
    }
    VoiceChoir shouts(rate, kBedSeconds, seedOf(seed, 2), 0.8);
    if (what == Together::Chanting)
        chanting(shouts, r);
    else
        drumming(s, level, shouts, r, rate);
    shouts.addTo(s, level);
}

} // namespace

std::vector<double> crowdBed(int variant, int rate) {
    const BedMood &mood = kMoods[static_cast<std::size_t>(std::clamp(variant, 1, 3) - 1)];
    const std::uint64_t bed = static_cast<std::uint64_t>(variant);
    const std::size_t n = samplesOf(kBedSeconds, rate);
    VoiceChoir choir(rate, kBedSeconds, seedOf(bed, 1), mood.effort);
    Random people(seedOf(bed, 2));
    for (int k = 0; k < mood.talkers; ++k) {
        Talker who;
        who.pitchHz = voicePitch(people, mood.raise);
        // A few neighbours close by, the rest further off.
        who.level = k < 4 ? people.between(0.6, 1.0) : people.between(0.15, 0.45);
        who.syllablesPerSecond = people.between(3.5, 6.0);
        who.talkShare = people.between(0.4, 0.8);
        talk(choir, people, who, 0.0, kBedSeconds);
    }
    // Now and then someone calls out or whistles, at no time in particular.
    Random calls(seedOf(bed, 8));
    for (int k = 0; k < static_cast<int>(mood.shouts * kBedSeconds / 60.0); ++k)
        shout(choir, calls, calls.between(1.0, kBedSeconds - 2.5), voicePitch(calls, 5.0), calls.between(0.6, 1.1));
    std::vector<double> s = choir.render();
    for (int k = 0; k < static_cast<int>(mood.whistles * kBedSeconds / 60.0); ++k)
        fingerWhistle(s, calls, calls.between(1.0, kBedSeconds - 3.0), calls.between(0.4, 0.9), 0.02, rate);
    Drift voiceLevel(seedOf(bed, 5), rate, 1.5);
    for (double &v : s)
        v *= voiceLevel();
    addStands(s, mood.together, mood.togetherLevel, seedOf(bed, 3), rate);
    // The far side, dark enough to be made at half the rate.
    DistantRoar roar(seedOf(bed, 4), rate / 2);
    Drift roarLevel(seedOf(bed, 6), rate / 2, 2.0);
    HalfRateAdder far(s, mood.roar);
    for (std::size_t k = 0; k < n / 2 + 1; ++k)
        far.push(roarLevel() * roar());
    far.finish();
    addHall(s, rate, 1.8, 2500, 0.35);
    fadeEdges(s, rate, 0.6, 1.5);
    return s;
}

} // namespace rinkside::sdl
