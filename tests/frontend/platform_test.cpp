// The desktop platform's sounds and clip drawing rules, without a window:
// the dummy audio driver stands in for a sound card.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL_image.h>

#include "platform/sdl/data_paths.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/snapshot.h"

namespace {

using namespace rinkside;

TEST(SdlPlatformSound, HandlesAreNeverReusedAndTurnInertWhenStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlPlatform p;
    ASSERT_TRUE(p.audioOpen());
    std::vector<platform::ChannelId> ids;
    for (int i = 0; i < 20; ++i) // more than the 16 channels first allocated
        ids.push_back(p.playSound("tilskuer1mainlyd"));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(p.liveChannels(), 20u);
    p.stopAllSounds();
    EXPECT_EQ(p.liveChannels(), 0u);
    p.setVolume(ids[0], 0.5); // inert: nothing happens
    platform::ChannelId next = p.playSound("tilskuergoalsound");
    EXPECT_GT(next, ids.back());
    EXPECT_EQ(p.liveChannels(), 1u);
    p.setVolume(next, 0.25);
    EXPECT_EQ(p.liveChannels(), 1u);
    platform::ChannelId unknown = p.playSound("noSuchSound");
    EXPECT_GT(unknown, next);
    EXPECT_EQ(p.liveChannels(), 1u);
    for (int i = 0; i < 1000; ++i) {
        double r = p.random();
        ASSERT_TRUE(r >= 0.0 && r < 1.0);
    }
}

TEST(ClipTween, HeldOutsideTheKeyframesStraightBetween) {
    platform::SpriteTrack t;
    t.keys = {{10, 0, 0, 1.0, 0, 0.0}, {20, 100, -50, 2.0, 90, 1.0}, {30, 100, -50, 2.0, 90, 0.5}};
    platform::Keyframe before = sdl::tweenAt(t, 1);
    EXPECT_DOUBLE_EQ(before.x, 0);
    EXPECT_DOUBLE_EQ(before.alpha, 0);
    platform::Keyframe mid = sdl::tweenAt(t, 15);
    EXPECT_DOUBLE_EQ(mid.x, 50);
    EXPECT_DOUBLE_EQ(mid.y, -25);
    EXPECT_DOUBLE_EQ(mid.scale, 1.5);
    EXPECT_DOUBLE_EQ(mid.rotation, 45);
    EXPECT_DOUBLE_EQ(mid.alpha, 0.5);
    EXPECT_DOUBLE_EQ(sdl::tweenAt(t, 20).x, 100);
    EXPECT_DOUBLE_EQ(sdl::tweenAt(t, 25).alpha, 0.75);
    EXPECT_DOUBLE_EQ(sdl::tweenAt(t, 99).alpha, 0.5);
}

} // namespace

namespace {

std::uint32_t pixelAt(SDL_Surface *s, int x, int y) {
    SDL_Surface *rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    std::uint32_t p = static_cast<std::uint32_t *>(rgb->pixels)[y * rgb->pitch / 4 + x] & 0xFFFFFF;
    SDL_FreeSurface(rgb);
    return p;
}

TEST(ClipDrawing, ARegisteredClipIsDrawnAtItsTweenedPlace) {
    platform::ClipArt art;
    art.className = "frontendTestClip";
    art.w = 300;
    art.h = 50;
    art.tracks.push_back({"button", 100, 50, {{1, 0, 0, 1.0, 0, 1.0}, {11, 200, 0, 1.0, 0, 1.0}}});
    platform::registerClipArt(art);

    platform::ScreenLayout layout; // no backdrop: a plain fill
    platform::Display d;
    d.show(1, layout);
    platform::ObjectId id = d.addObject("frontendTestClip", {100, 100, 300, 50}, 20);
    d.object(id)->frame = 6; // halfway: the sprite's left edge at 100 + 100

    sdl::Fonts fonts(sdl::fontFile());
    std::string path = testing::TempDir() + "/clip.png";
    {
        sdl::Snapshotter shots(fonts, 800, 480);
        shots.save(d, path);
    }
    SDL_Surface *s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    std::uint32_t background = pixelAt(s, 10, 10);
    EXPECT_NE(pixelAt(s, 250, 125), background); // on the sprite
    EXPECT_EQ(pixelAt(s, 150, 125), background); // where it was at frame 1
    EXPECT_EQ(pixelAt(s, 350, 125), background); // where it goes at frame 11
    SDL_FreeSurface(s);
    TTF_Quit();
}

} // namespace
