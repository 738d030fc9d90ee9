// The measures the sound tests rely on, checked on signals whose figures
// are known, and the WAV files rinkside-sounds writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sdl/loudness.h"
#include "platform/sdl/peak_limit.h"
#include "platform/sdl/synth_kit.h"
#include "sound_measure.h"
#include "wav_file.h"

namespace {

using namespace rinkside;

// Half of this, 11025 Hz, is the highest frequency a test signal can hold. The value also divides
// evenly by 2 and 10, so kRate / 2 and kRate / 10 are exact sample counts.
constexpr int kRate = 22050;

std::vector<double> sine(double hz, double amplitude, double seconds, int rate = kRate) {
    std::vector<double> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    return s;
}

// The generator is built afresh from the seed on each call, so a second call does not carry on
// where the first one stopped.
std::vector<double> noise(double amplitude, double seconds, std::uint64_t seed = 1) {
    sdl::synth::Random r(seed);
    std::vector<double> s(static_cast<std::size_t>(seconds * kRate));
    for (double &v : s)
        v = amplitude * r.bipolar();
    return s;
}

// Takes the first signal by value, so the caller's copy stays usable as a reference. The 997 Hz
// tones joined below last whole seconds, hence whole cycles, and meet without a jump.
std::vector<double> joined(std::vector<double> a, const std::vector<double> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Loudness, KWeightingAt48kHzIsThePublishedFilter) {
    std::array<sdl::Biquad, 2> k = sdl::kWeighting(48000);
    EXPECT_NEAR(k[0].b0, 1.53512485958697, 1e-8);
    EXPECT_NEAR(k[0].b1, -2.69169618940638, 1e-8);
    EXPECT_NEAR(k[0].b2, 1.19839281085285, 1e-8);
    EXPECT_NEAR(k[0].a1, -1.69065929318241, 1e-8);
    EXPECT_NEAR(k[0].a2, 0.73248077421585, 1e-8);
    EXPECT_DOUBLE_EQ(k[1].b0, 1.0);
    EXPECT_DOUBLE_EQ(k[1].b1, -2.0);
    EXPECT_DOUBLE_EQ(k[1].b2, 1.0);
    EXPECT_NEAR(k[1].a1, -1.99004745483398, 1e-8);
    EXPECT_NEAR(k[1].a2, 0.99007225036621, 1e-8);
}

TEST(Loudness, AFullScaleToneAt1kHzReadsMinus3Lufs) {
    // A full-scale sine has a mean square of 0.5, and 10 log10(0.5) is -3.01; a tenth of the
    // amplitude lies 20 dB lower. The second rate shows that the weighting follows the rate it is
    // given.
    for (int rate : {48000, kRate}) {
        EXPECT_NEAR(sdl::integratedLoudness(sine(997, 1.0, 5, rate), rate), -3.01, 0.05) << rate;
        EXPECT_NEAR(sdl::integratedLoudness(sine(997, 0.1, 5, rate), rate), -23.01, 0.05) << rate;
    }
}

TEST(Loudness, TheGatesLeaveOutSilenceAndPassagesFarUnderTheRest) {
    // The quieter tone joined on below reads about -53, well over -70, so the absolute gate alone
    // would not drop it.
    std::vector<double> loud = sine(997, 0.1, 10);
    double alone = sdl::integratedLoudness(loud, kRate);
    // Silence is under the absolute gate.
    EXPECT_NEAR(sdl::integratedLoudness(joined(loud, std::vector<double>(10 * kRate, 0.0)), kRate), alone, 0.1);
    // 30 LU under is under the relative gate; without it the mean would
    // fall by 3 LU.
    EXPECT_NEAR(sdl::integratedLoudness(joined(loud, sine(997, 0.1 / 31.6, 10)), kRate), alone, 0.1);
    EXPECT_LE(sdl::integratedLoudness(std::vector<double>(kRate, 0.0), kRate), -70.0);
    // Windows of 3 s every 1 s over a tone that steps up 10 dB.
    std::vector<double> steps = sdl::windowPowers(joined(sine(997, 0.1, 5), sine(997, 0.316, 5)), kRate, 3, 1);
    // Ten seconds hold windows starting at 0 to 7 s, which makes eight. The assertion stops the
    // test before front() and back() could touch an empty vector.
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_NEAR(sdl::loudnessOfPower(steps.front()), -23.01, 0.1);
    EXPECT_NEAR(sdl::loudnessOfPower(steps.back()), -13.01, 0.1);
}

TEST(OctaveLevels, ToneInItsOwnOctaveAndNoiseRising3dBAnOctave) {
    const std::vector<double> centres{250, 500, 1000, 2000};
    std::vector<double> tone = sounds::octaveLevels(sine(500, 1.0, 4), kRate, centres);
    EXPECT_NEAR(tone[1], -3.01, 0.1);
    EXPECT_LT(tone[0], -60);
    EXPECT_LT(tone[2], -60);
    EXPECT_LT(tone[3], -60);
    // White noise has equal power per Hz: each octave is twice as wide.
    std::vector<double> white = sounds::octaveLevels(noise(0.5, 8), kRate, centres);
    // Doubling the bandwidth doubles the power, and 10 log10(2) is 3.01 dB. The loop starts at 1
    // because each octave is compared with the one below it.
    for (std::size_t k = 1; k < centres.size(); ++k)
        EXPECT_NEAR(white[k] - white[k - 1], 3.01, 0.3) << centres[k];
}

TEST(EnvelopeShare, OnlyMovementAtSyllableRateCounts) {
    struct Case {
        double modulationHz, depth;
        bool syllabic;
    };
    // Against the band of 2 to 8 Hz, two cases move inside it, one not at all, one too slowly and
    // one too fast.
    const Case cases[] = {{4, 1.0, true}, {6.5, 0.8, true}, {0, 0, false}, {0.7, 1.0, false}, {20, 1.0, false}};
    for (const Case &c : cases) {
        std::vector<double> s = noise(0.3, 16);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] *= 1.0 + c.depth * std::sin(2.0 * std::numbers::pi * c.modulationHz * static_cast<double>(i) / kRate);
        double share = sounds::envelopeShare(s, kRate, 2, 8);
        if (c.syllabic) {
            EXPECT_GT(share, 0.7) << c.modulationHz;
        } else {
            EXPECT_LT(share, 0.15) << c.modulationHz;
        }
    }
}

TEST(Clicks, CutsAndStepsAreClicksFadesBuzzAndBurstsAreNot) {
    // Half a second is 150 whole cycles; the extra quarter cycle ends the tone near 0.3 instead of
    // at zero.
    std::vector<double> cut = sine(300, 0.3, 0.5 + 0.25 / 300); // stops dead at a crest
    // The click is the drop from the last tone sample to silence, so the signal has to go on after
    // the cut.
    cut.resize(cut.size() + 500, 0.0);
    std::vector<double> step(2000, 0.0);
    step.resize(4000, 0.2);
    sdl::synth::fadeEdges(step, kRate, 0.0, 0.02); // then fades out: one click
    std::vector<double> faded = sine(300, 0.3, 0.5);
    sdl::synth::fadeEdges(faded, kRate, 0.01, 0.01);
    std::vector<double> buzz(kRate / 2, 0.0); // a band-limited sawtooth
    // The 60th harmonic is at 9000 Hz, still below half the rate; from the 74th on (11100 Hz) they
    // would fold back.
    for (int k = 1; k <= 60; ++k)
        for (std::size_t i = 0; i < buzz.size(); ++i)
            buzz[i] += 0.2 / k * std::sin(2.0 * std::numbers::pi * 150.0 * k * static_cast<double>(i) / kRate);
    sdl::synth::fadeEdges(buzz, kRate, 0.01, 0.01);
    // The noise starts at full level after 2205 silent samples and gets no fade-in, so an abrupt
    // onset of noise is what is being tested.
    std::vector<double> burst = joined(std::vector<double>(kRate / 10, 0.0), noise(0.3, 0.2));
    sdl::synth::fadeEdges(burst, kRate, 0.0, 0.01);

    EXPECT_FALSE(sounds::clicks(cut, kRate).empty());
    // Asserted, not just expected, because the next line indexes the first click. The step's first
    // raised sample is index 2000.
    ASSERT_EQ(sounds::clicks(step, kRate).size(), 1u);
    EXPECT_NEAR(static_cast<double>(sounds::clicks(step, kRate)[0]), 2000.0, 1.0);
    EXPECT_TRUE(sounds::clicks(faded, kRate).empty());
    EXPECT_TRUE(sounds::clicks(buzz, kRate).empty());
    EXPECT_TRUE(sounds::clicks(burst, kRate).empty());
}

TEST(PeakLimit, PeaksStayUnderTheCeilingAndTheRestIsUntouched) {
    std::vector<double> s = noise(0.2, 2);
    s[kRate / 2] = 0.95;
    // Seven samples, about 0.3 ms, after the first peak and of opposite sign, so the limiter must
    // handle negative peaks and two close together.
    s[kRate / 2 + 7] = -0.9;
    std::vector<double> before = s;
    sdl::limitPeaks(s, kRate, 0.5);
    EXPECT_LE(sounds::peak(s), 0.5);
    // Starts about half a second after the peaks.
    for (std::size_t i = kRate; i < s.size(); ++i) // well after the release
        ASSERT_DOUBLE_EQ(s[i], before[i]) << i;
    std::vector<double> quiet = noise(0.2, 1);
    std::vector<double> same = quiet;
    sdl::limitPeaks(same, kRate, 0.5);
    EXPECT_EQ(same, quiet);
}

TEST(WavFile, MonoSixteenBitPcmAtTheRate) {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768};
    std::vector<std::uint8_t> b = sounds::wavBytes(samples, kRate);
    // A 44-byte header and five samples of two bytes. The reads below index without bounds checks,
    // so a wrong size must end the test here.
    ASSERT_EQ(b.size(), 44u + 10u);
    auto u32 = [&b](std::size_t at) {
        return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
    };
    auto u16 = [&b](std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own four bytes and the four of the tag before it: 54 - 8 = 46.
    EXPECT_EQ(u32(4), 46u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1u); // PCM
    EXPECT_EQ(u16(22), 1u); // mono
    EXPECT_EQ(u32(24), static_cast<std::uint32_t>(kRate));
    EXPECT_EQ(u32(28), static_cast<std::uint32_t>(kRate * 2));
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(u32(40), 10u);
    // Sample i starts at byte 44 + 2i, so 46, 48 and 52 hold samples 1, 2 and 4. The cast restores
    // the sign: 0xFFFF reads as -1.
    EXPECT_EQ(static_cast<std::int16_t>(u16(46)), 1);
    EXPECT_EQ(static_cast<std::int16_t>(u16(48)), -1);
    EXPECT_EQ(static_cast<std::int16_t>(u16(52)), -32768);
}

} // namespace
