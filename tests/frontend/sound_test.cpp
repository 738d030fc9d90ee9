// What a player hears, measured on the game's own sounds: the goal and the
// near miss stand out over every crowd as the game plays it (at half
// volume), the crowds move like voices and are coloured like them, and
// nothing clips or clicks, alone or mixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/sdl/biquad.h"
#include "platform/sdl/loudness.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sound_synth.h"
#include "sound_measure.h"

namespace {

using namespace rinkside;

constexpr int kRate = sdl::SdlPlatform::kSampleRate;
const std::vector<std::string> kBeds{"tilskuer1mainlyd", "tilskuer2mainlyd", "tilskuer3mainlyd"};
const std::string kGoal = "tilskuergoalsound", kNearMiss = "almostgoalsound", kIntro = "GrollersIntro";
constexpr double kBedVolume = 0.5; // as Match start plays a crowd

struct GameSounds {
    std::map<std::string, std::vector<std::int16_t>> pcm;
    std::map<std::string, std::vector<double>> signal;
};

const GameSounds &sounds() {
    static const GameSounds s = [] {
        GameSounds g;
        for (const std::string &name : sdl::soundNames()) {
            g.pcm[name] = sdl::synthesizeSound(name, kRate);
            g.signal[name] = rinkside::sounds::toSignal(g.pcm[name]);
        }
        return g;
    }();
    return s;
}

std::vector<double> scaled(std::vector<double> s, double gain) {
    for (double &v : s)
        v *= gain;
    return s;
}

TEST(GameSounds, EverySoundIsMadeTheSameEachTimeWithCrowdsOfThirtySecondsOrMore) {
    for (const std::string &name : sdl::soundNames()) {
        double seconds = static_cast<double>(sounds().pcm.at(name).size()) / kRate;
        EXPECT_GT(seconds, 1.0) << name;
        if (name.find("mainlyd") != std::string::npos) {
            EXPECT_GE(seconds, 30.0) << name;
        }
    }
    EXPECT_EQ(sdl::soundNames().size(), 6u);
    EXPECT_TRUE(sdl::synthesizeSound("noSuchSound", kRate).empty());
    EXPECT_EQ(sdl::synthesizeSound(kNearMiss, kRate), sounds().pcm.at(kNearMiss));
}

TEST(GameSounds, GoalAndNearMissStandOutOverEveryCrowdAsPlayed) {
    struct Event {
        std::string name;
        double marginLu;
    };
    for (const Event &e : {Event{kGoal, 10.0}, Event{kNearMiss, 6.0}}) {
        const std::vector<double> &s = sounds().signal.at(e.name);
        double loud = sdl::integratedLoudness(s, kRate);
        double small = sdl::integratedLoudness(rinkside::sounds::smallSpeaker(s, kRate), kRate);
        for (const std::string &bed : kBeds) {
            std::vector<double> played = scaled(sounds().signal.at(bed), kBedVolume);
            EXPECT_GE(loud - sdl::integratedLoudness(played, kRate), e.marginLu) << e.name << " over " << bed;
            // On a phone or laptop speaker too.
            EXPECT_GE(small - sdl::integratedLoudness(rinkside::sounds::smallSpeaker(played, kRate), kRate), e.marginLu)
                << e.name << " over " << bed << " on a small speaker";
        }
    }
}

TEST(GameSounds, EveryCrowdMovesAtSyllableRate) {
    for (const std::string &bed : kBeds) {
        const std::vector<double> &s = sounds().signal.at(bed);
        EXPECT_GE(rinkside::sounds::envelopeShare(s, kRate, 2, 8), 0.2) << bed;
        EXPECT_GE(rinkside::sounds::envelopeShare(rinkside::sounds::smallSpeaker(s, kRate), kRate, 2, 8), 0.2)
            << bed << " on a small speaker";
    }
}

TEST(GameSounds, EveryCrowdIsColouredLikeVoices) {
    const std::vector<double> centres{500, 2000};
    for (const std::string &bed : kBeds) {
        std::vector<double> level = rinkside::sounds::octaveLevels(sounds().signal.at(bed), kRate, centres);
        EXPECT_LE(level[1], level[0] - 6.0) << bed << ": the 2 kHz octave against the 500 Hz one";
    }
}

// A lasting offset wastes headroom and thumps small speakers when a sound
// starts or stops: no half second of any sound sits off zero.
TEST(GameSounds, NoSoundSitsOffZero) {
    for (const std::string &name : sdl::soundNames()) {
        const std::vector<double> &s = sounds().signal.at(name);
        std::size_t window = kRate / 2;
        for (std::size_t at = 0; at + window <= s.size(); at += window / 2) {
            double mean = std::accumulate(s.begin() + static_cast<std::ptrdiff_t>(at),
                                          s.begin() + static_cast<std::ptrdiff_t>(at + window), 0.0) /
                          static_cast<double>(window);
            EXPECT_LT(std::abs(mean), 0.005) << name << " at " << static_cast<double>(at) / kRate << " s";
        }
    }
}

TEST(GameSounds, NoSoundReachesFullScaleOrClicks) {
    for (const std::string &name : sdl::soundNames()) {
        const std::vector<std::int16_t> &pcm = sounds().pcm.at(name);
        EXPECT_EQ(std::count_if(pcm.begin(), pcm.end(), [](std::int16_t v) { return v <= -32767 || v >= 32767; }), 0)
            << name;
        std::vector<std::size_t> at = rinkside::sounds::clicks(sounds().signal.at(name), kRate);
        EXPECT_TRUE(at.empty()) << name << ": a click at sample " << (at.empty() ? 0 : at.front());
    }
}

// The mixer adds what plays at once and clips the sum. A goal may come at
// any moment of a crowd, and another goal 3.5 s after it at the earliest
// (the rest of its clip, a chance of a second or more, the next clip up to
// its sound frame), over the first one's fading roar.
TEST(GameSounds, GoalsOverACrowdDoNotClipTheMix) {
    const std::vector<double> &goal = sounds().signal.at(kGoal);
    const auto nextGoal = static_cast<std::size_t>(3.5 * kRate);
    for (const std::string &bed : kBeds) {
        std::vector<double> crowd = scaled(sounds().signal.at(bed), kBedVolume);
        double loudest = 0;
        for (std::size_t at = 0; at + goal.size() <= crowd.size(); at += kRate / 4) {
            for (std::size_t i = 0; i < goal.size(); ++i) {
                double second = i >= nextGoal ? goal[i - nextGoal] : 0.0;
                loudest = std::max(loudest, std::abs(crowd[at + i] + goal[i] + second));
            }
        }
        EXPECT_LT(loudest, 1.0) << bed;
    }
}

// No swell or clapping bout at the same moment in two crowds.
TEST(GameSounds, NoTwoCrowdsShareASchedule) {
    // The envelope in half seconds, without the fades at both ends.
    auto smoothed = [](const std::vector<double> &s) {
        std::vector<double> env = rinkside::sounds::envelope(s, kRate), out;
        const auto half = static_cast<std::size_t>(rinkside::sounds::kEnvelopeRate / 2);
        for (std::size_t at = 4 * half; at + 5 * half <= env.size(); at += half)
            out.push_back(
                std::accumulate(env.begin() + static_cast<long>(at), env.begin() + static_cast<long>(at + half), 0.0));
        return out;
    };
    auto correlation = [](const std::vector<double> &a, const std::vector<double> &b) {
        double ma = std::accumulate(a.begin(), a.end(), 0.0) / a.size(),
               mb = std::accumulate(b.begin(), b.end(), 0.0) / b.size();
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ab += (a[i] - ma) * (b[i] - mb);
            aa += (a[i] - ma) * (a[i] - ma);
            bb += (b[i] - mb) * (b[i] - mb);
        }
        return ab / std::sqrt(aa * bb);
    };
    for (std::size_t i = 0; i < kBeds.size(); ++i)
        for (std::size_t j = i + 1; j < kBeds.size(); ++j)
            EXPECT_LT(
                std::abs(correlation(smoothed(sounds().signal.at(kBeds[i])), smoothed(sounds().signal.at(kBeds[j])))),
                0.4)
                << kBeds[i] << " and " << kBeds[j];
}

// The fanfare's end: a drum roll (strokes about twenty a second, heard over
// the brass in the snare's band), then a final hit, the loudest moment of
// the whole fanfare, after which it only rings out.
TEST(GameSounds, TheIntroEndsWithARollAndAFinalHit) {
    const std::vector<double> &intro = sounds().signal.at(kIntro);
    // The envelope smoothed over 20 ms.
    std::vector<double> raw = rinkside::sounds::envelope(intro, kRate), env(raw.size(), 0.0);
    const double perMs = rinkside::sounds::kEnvelopeRate / 1000.0;
    const auto smoothing = static_cast<std::size_t>(20 * perMs), rise = static_cast<std::size_t>(10 * perMs);
    for (std::size_t i = smoothing; i < raw.size(); ++i)
        env[i] =
            std::accumulate(raw.begin() + static_cast<long>(i - smoothing), raw.begin() + static_cast<long>(i), 0.0) /
            static_cast<double>(smoothing);
    auto hit = static_cast<std::size_t>(std::max_element(env.begin(), env.end()) - env.begin());
    double hitSeconds = static_cast<double>(hit) / rinkside::sounds::kEnvelopeRate;
    EXPECT_GT(hitSeconds, static_cast<double>(intro.size()) / kRate - 2.0) << "the loudest moment is not at the end";
    auto before = static_cast<long>(hit - static_cast<std::size_t>(300 * perMs));
    EXPECT_GT(env[hit], 1.15 * *std::max_element(env.begin(), env.begin() + before)) << "no hit stands out";
    for (std::size_t i = hit + 1; i < env.size(); ++i)
        ASSERT_LT(env[i] - env[i - rise], 0.1 * env[hit]) << "something starts after the hit, at " << i;

    std::vector<double> snareBand = intro;
    for (double q : {0.5411961, 1.3065630}) { // fourth-order high-pass at 2 kHz
        sdl::Filter f(sdl::Biquad::highPass(2000, q, kRate));
        for (double &v : snareBand)
            v = f(v);
    }
    auto end = static_cast<std::size_t>(hitSeconds * kRate) - kRate / 50;
    std::vector<double> beforeHit(snareBand.begin() + static_cast<long>(end - 4 * kRate / 5),
                                  snareBand.begin() + static_cast<long>(end));
    EXPECT_GE(rinkside::sounds::envelopeShare(beforeHit, kRate, 15, 30), 0.25) << "no roll before the hit";
}

} // namespace
