// The goal: the arena's horn, coarse and loud, thrown back by the far
// wall, and under it and after it the stands roaring, whistling and
// clapping.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/biquad.h"
#include "platform/sdl/crowd_noises.h"
#include "platform/sdl/sound_parts.h"
#include "platform/sdl/synth_kit.h"
#include "platform/sdl/voice_choir.h"

namespace rinkside::sdl {

namespace {

using namespace synth;

constexpr double kGoalSeconds = 6.0;
constexpr double kBlast = 2.0; // how long the horn sounds

// Three bells, a little out of tune with each other: the beating and a
// ragged amplitude make it coarse.
std::vector<double> horn(std::size_t n, int rate, Random r) {
    const std::array<double, 3> bells{146.8, 184.0, 221.5};
    std::vector<double> s(n, 0.0);
    std::size_t blast = samplesOf(kBlast, rate);
    for (double hz : bells) {
        int harmonics = static_cast<int>(0.45 * rate / hz);
        std::vector<double> amps(static_cast<std::size_t>(harmonics));
        for (int k = 1; k <= harmonics; ++k) // a narrow pulse: strong upper harmonics
            amps[static_cast<std::size_t>(k - 1)] = std::pow(k, -0.75) * (k % 2 == 0 ? 0.8 : 1.0);
        Wavetable wave(amps);
        Phase phase(r.uniform());
        for (std::size_t i = 0; i < blast && i < n; ++i) {
            double t = static_cast<double>(i) / rate;
            double scoop = 1.0 - 0.06 * std::exp(-t * 18.0); // the pitch settles as the air comes
            s[i] += wave.at(phase.advance(hz * scoop / rate));
        }
    }
    // The bell's resonances, the rasp and the blast's envelope.
    Filter bell(Biquad::bandPass(650, 1.2, rate)), brass(Biquad::bandPass(1700, 1.6, rate)),
        rasp(Biquad::lowPass(60, 0.7, rate));
    for (std::size_t i = 0; i < blast && i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double env = smooth(t / 0.05) * smooth((kBlast - t) / 0.15);
        double ragged = 1.0 + 2.5 * rasp(r.bipolar());
        double x = s[i] / 3.0;
        double y = 0.5 * x + bell(x) + 0.6 * brass(x);
        s[i] = env * ragged * y / (1.0 + std::abs(y)); // driven hard: a soft clip
    }
    // The far wall answers, darker, twice.
    std::vector<double> dry(s);
    for (auto [delay, gain, hz] : {std::array<double, 3>{0.29, 0.5, 3000}, std::array<double, 3>{0.61, 0.25, 2000}}) {
        Filter dark(Biquad::lowPass(hz, 0.7, rate));
        std::vector<double> echo(dry.size());
        for (std::size_t i = 0; i < dry.size(); ++i)
            echo[i] = dark(dry[i]);
        addAt(s, echo, samplesOf(delay, rate), gain);
    }
    return s;
}

// The stands: voices yelling, a scream-like roar, whistles, applause.
std::vector<double> roar(std::size_t n, int rate) {
    VoiceChoir choir(rate, kGoalSeconds, seedOf(20, 1), 1.0);
    Random r(seedOf(20, 2));
    const std::array<Vowel, 4> kYells{Vowel::A, Vowel::E, Vowel::O, Vowel::A};
    for (int v = 0; v < 40; ++v) {
        double pitch = voicePitch(r, 7.0);
        double t = r.between(0.2, 0.7);
        while (t < 4.6) {
            Syllable s;
            s.start = t;
            s.length = r.between(0.6, 1.8);
            s.vowel = kYells[static_cast<std::size_t>(r.below(4))];
            s.pitchHz = pitch * std::exp2(r.between(-1.0, 3.0) / 12.0);
            s.glide = std::exp2(r.between(-5.0, 1.0) / 12.0);
            s.level = r.between(0.5, 1.0) * (t < 3.0 ? 1.0 : std::exp(-(t - 3.0) * 1.2));
            s.attack = r.between(0.05, 0.15);
            s.release = r.between(0.2, 0.5);
            s.breath = 0.35;
            s.vibrato = r.between(0.01, 0.03);
            choir.sing(s);
            t += s.length + r.between(0.05, 0.3);
        }
    }
    std::vector<double> s = choir.render();
    // The scream of everyone at once.
    Filter scream(Biquad::bandPass(900, 1.3, rate)), edge(Biquad::bandPass(2200, 2.0, rate));
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double env = smooth((t - 0.2) / 0.5) * (t < 3.0 ? 1.0 : std::exp(-(t - 3.0) * 1.2));
        double x = r.bipolar();
        s[i] += env * (0.6 * scream(x) + 0.2 * edge(x));
    }
    for (int w = 0; w < 3; ++w)
        fingerWhistle(s, r, r.between(1.0, 3.5), r.between(0.5, 0.9), 0.15, rate);
    std::vector<double> claps(n, 0.0);
    for (double t = 1.5; t < kGoalSeconds - 0.5; t += 1.0 / 150.0) {
        double u = (t - 1.5) / (kGoalSeconds - 2.0);
        clapTogether(claps, r, t, 1, 0.6 * smooth(u * 4.0) * (1.0 - u), rate);
    }
    ClapTone tone(rate);
    for (std::size_t i = 0; i < n; ++i)
        s[i] += tone(claps[i]);
    return s;
}

} // namespace

std::vector<double> goalRoar(int rate) {
    std::size_t n = samplesOf(kGoalSeconds, rate);
    std::vector<double> h = horn(n, rate, Random(seedOf(20, 3)));
    std::vector<double> crowd = roar(n, rate);
    std::vector<double> s(n);
    // The stands are heard under the horn and take over when it stops.
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double stands = 0.17 * (0.53 + 0.47 * smooth((t - kBlast + 0.3) / 0.6));
        s[i] = h[i] + stands * crowd[i];
    }
    addHall(s, rate, 2.2, 3000, 0.3);
    fadeEdges(s, rate, 0.003, 0.8);
    return s;
}

} // namespace rinkside::sdl
