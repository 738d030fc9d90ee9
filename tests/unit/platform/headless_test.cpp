// The headless platform's logs stay small however long a session runs, and
// still answer every count.
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/unit_draw.h"

using namespace rinkside::platform;

TEST(HeadlessPlatform, LogsKeepCountsAndARecentWindowOnly) {
    HeadlessPlatform p;
    p.setRandomConstant(0.25);
    const std::size_t many = HeadlessPlatform::DrawLog::kKeep + 1000;
    ChannelId first = p.playSound("tilskuer1mainlyd");
    ChannelId last = first;
    for (std::size_t i = 0; i < many; ++i) {
        p.random();
        last = p.playSound(i % 2 ? "almostgoalsound" : "tilskuergoalsound");
        p.openUrl("help/controls.html");
    }
    EXPECT_EQ(p.draws(), many);
    EXPECT_EQ(p.drawLog().recent().size(), HeadlessPlatform::DrawLog::kKeep);
    EXPECT_DOUBLE_EQ(p.drawLog().at(many - 1), 0.25);
    EXPECT_THROW(p.drawLog().at(0), std::out_of_range); // forgotten
    EXPECT_EQ(p.timesPlayed("tilskuer1mainlyd"), 1);
    EXPECT_EQ(p.timesPlayed("almostgoalsound") + p.timesPlayed("tilskuergoalsound"), static_cast<int>(many));
    EXPECT_EQ(p.soundLog().total(), many + 1);
    EXPECT_EQ(p.soundLog().recent().back(), "almostgoalsound");
    EXPECT_LE(p.soundLog().recent().size(), HeadlessPlatform::NameLog::kKeep);
    EXPECT_EQ(p.urlsOpened().total(), many);
    EXPECT_LE(p.urlsOpened().recent().size(), HeadlessPlatform::NameLog::kKeep);
    // The oldest sounds count as ended; the newest still play.
    EXPECT_FALSE(p.channelPlaying(first));
    EXPECT_EQ(p.volumeOf(first), std::nullopt);
    p.setVolume(last, 0.5);
    EXPECT_EQ(p.volumeOf(last), 0.5);
    EXPECT_TRUE(p.channelPlaying(last - static_cast<ChannelId>(HeadlessPlatform::kMaxPlaying) + 1));
    EXPECT_FALSE(p.channelPlaying(last - static_cast<ChannelId>(HeadlessPlatform::kMaxPlaying)));
}

TEST(UnitDraw, TheTop53BitsOnAGridOfTwoToTheMinus53) {
    EXPECT_EQ(unitFromBits(0), 0.0);
    EXPECT_EQ(unitFromBits(~std::uint64_t{0}), 1.0 - 0x1.0p-53); // never 1
    EXPECT_EQ(unitFromBits(std::uint64_t{1} << 11), 0x1.0p-53);
    EXPECT_EQ(unitFromBits((std::uint64_t{1} << 11) - 1), 0.0); // the low 11 bits are dropped
    EXPECT_EQ(unitFromBits(std::uint64_t{1} << 63), 0.5);
    // The engine's output is fixed by the standard, so the draws are too:
    // the 10000th output of a default-seeded mt19937_64 is 9981545732273789042.
    std::mt19937_64 engine;
    engine.discard(9999);
    EXPECT_EQ(unitDraw(engine), static_cast<double>(9981545732273789042ull >> 11) * 0x1.0p-53);
}
