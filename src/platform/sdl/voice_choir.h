// Voices for the crowd sounds. Each syllable is a glottal buzz (and a
// little breath) gated smoothly on and off; all syllables of one vowel
// share that vowel's formant filters, so a crowd of voices costs a few
// filters, not a few per voice. Voices are made at half the output rate
// (nothing of a crowd's voice lies above a quarter of it), a short block
// at a time, and interpolated up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/synth_kit.h"

namespace rinkside::sdl::synth {

enum class Vowel { A, E, O, U, Er };
inline constexpr int kVowels = 5;

struct Syllable {
    double start = 0;  // seconds
    double length = 0; // seconds, attack and release included
    Vowel vowel = Vowel::Er;
    double pitchHz = 120;
    double glide = 1.0; // pitch at the end over pitch at the start
    double level = 1.0;
    double attack = 0.03, release = 0.06;
    double breath = 0.08;   // aspiration, relative to the buzz
    double consonant = 0.0; // a short noise burst before the vowel
    double vibrato = 0.0;   // pitch wobble of a strained voice, as a share of the pitch
};

class VoiceChoir {
  public:
    // effort 0 is talk, 1 is shouting: brighter buzz, wider jaw (higher F1).
    // rate is the output's.
    VoiceChoir(int rate, double seconds, std::uint64_t seed, double effort);

    // Notes a syllable; the choir sings them all when rendered.
    void sing(const Syllable &s) { syllables_.push_back(s); }
    // Every syllable sung, through the formants, at the output rate; once.
    std::vector<double> render();
    // The same added into `out` (of the output's length), times `gain`.
    void addTo(std::vector<double> &out, double gain);

  private:
    struct Voice;
    const Wavetable &buzzFor(double maxHz) const;
    Voice start(const Syllable &s);

    int rate_; // half the output's
    std::size_t outSamples_;
    double effort_;
    Random noise_;
    std::vector<Wavetable> buzz_; // fewer harmonics for higher voices
    std::vector<int> buzzHarmonics_;
    std::vector<Syllable> syllables_;
};

// A talker's habits for `talk`.
struct Talker {
    double pitchHz = 120; // the voice's own pitch
    double level = 1.0;
    double syllablesPerSecond = 4.5;
    double talkShare = 0.6;  // of the time, in bouts of a few seconds
    double pitchRange = 2.0; // semitones up and down within a phrase
    double stress = 0.5;     // how much louder stressed syllables are
};

// One person talking from `from` to `to` seconds: bouts of syllables with
// pauses between them.
void talk(VoiceChoir &choir, Random &r, const Talker &who, double from, double to);

// One person shouting a short call ("go!", "come on!") at `at` seconds:
// raised, strained, falling at its end.
void shout(VoiceChoir &choir, Random &r, double at, double pitchHz, double level);

// A voice's pitch: men around 110 Hz, women around 210, as many of each.
double voicePitch(Random &r, double raiseSemitones);

} // namespace rinkside::sdl::synth
