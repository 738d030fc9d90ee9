// The desktop platform's sounds and clip drawing rules, without a window:
// the dummy audio driver stands in for a sound card.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include <SDL_image.h>

#include "platform/sdl/data_paths.h"
#include "platform/sdl/pointer_marks.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/snapshot.h"
#include "platform/sdl/sound_synth.h"

#include <SDL_mixer.h>

namespace {

using namespace rinkside;

// Sounds for the platform tests: two seconds of a low tone each (long
// enough to still play while a test looks), made only when the test lets
// the worker have them, in the order of soundNames().
class GatedSounds {
  public:
    ~GatedSounds() { releaseAll(); }
    // The returned function keeps a pointer to this object, so the object must outlive the
    // platform that calls it. It blocks the calling thread until the name is released, and the
    // wait gives up the mutex meanwhile so that a test can release sounds.
    sdl::SdlPlatform::SoundMaker maker() {
        return [this](const std::string &name) {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is tested before sleeping and after each wake-up: a name released
            // earlier passes at once, and a release meant for other names sends the thread back to
            // sleep.
            released_.wait(lock, [&] { return all_ || allowed_.count(name) > 0; });
            // Checked after the gate, so a broken sound has to be released like the others before
            // it comes out empty.
            if (name == broken_)
                return std::vector<std::int16_t>{};
            return std::vector<std::int16_t>(2 * sdl::SdlPlatform::kSampleRate, 800);
        };
    }
    // Lets the worker make every sound up to and including `name`.
    void releaseUpTo(const std::string &name) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The worker asks in this order, so releasing only `name` would leave it blocked on an
        // earlier sound. Releases add up over calls, and a name not in the list releases the whole
        // list.
        for (const std::string &n : sdl::soundNames()) {
            allowed_.insert(n);
            if (n == name)
                break;
        }
        released_.notify_all();
    }
    void releaseAll() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a thread between testing the condition and going to sleep cannot
        // miss the change.
        all_ = true;
        released_.notify_all();
    }
    // This sound comes out empty, as one that could not be made.
    void breakSound(const std::string &name) { broken_ = name; }

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> allowed_;
    bool all_ = false;
    // breakSound writes this without the lock, so call it before open() hands the maker to a
    // platform.
    std::string broken_;
};

// Fixture for a platform on SDL's dummy audio driver. Tests call open() themselves, so they choose
// whether sounds are broken or released before the platform exists or after a play has been asked
// for.
class SdlPlatformSound : public testing::Test {
  protected:
    // SDL reads the variable when audio is opened, so it has to be set before open() builds the
    // platform.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override {
        made.releaseAll(); // the worker finishes before the platform goes
        platform.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    sdl::SdlPlatform &open() {
        platform = std::make_unique<sdl::SdlPlatform>(made.maker());
        return *platform;
    }
    // Channel -1 makes SDL_mixer count the playing channels over the whole mixer, not those of one
    // handle.
    static int playing() { return Mix_Playing(-1); }
    // A volume of -1 reads the setting without changing it. Use it only for a handle that has a
    // mixer channel: for channel -1 SDL_mixer answers with the average over all channels.
    static int volumeOf(const sdl::SdlPlatform &p, platform::ChannelId id) {
        return Mix_Volume(p.mixerChannel(id), -1);
    }

    // Declared before the platform and so destroyed after it, since the platform's maker points
    // here.
    GatedSounds made;
    std::unique_ptr<sdl::SdlPlatform> platform;
};

TEST_F(SdlPlatformSound, HandlesAreNeverReusedAndTurnInertWhenStopped) {
    made.releaseAll();
    sdl::SdlPlatform &p = open();
    ASSERT_TRUE(p.audioOpen());
    // With every sound made beforehand, the plays below start at once instead of waiting.
    for (const std::string &name : sdl::soundNames())
        p.waitForSound(name);
    std::vector<platform::ChannelId> ids;
    for (int i = 0; i < 20; ++i) // more than the 16 channels first allocated
        ids.push_back(p.playSound("tilskuer1mainlyd"));
    // Sorting puts equal handles side by side, where adjacent_find would see them, and leaves the
    // largest at the back for the comparison after the stop.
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
    // A quarter of SDL_mixer's full 128, so 32.
    EXPECT_EQ(volumeOf(p, next), MIX_MAX_VOLUME / 4);
    // An unknown name still gets a fresh, larger handle, but it neither plays nor joins the
    // waiting plays.
    platform::ChannelId unknown = p.playSound("noSuchSound");
    EXPECT_GT(unknown, next);
    EXPECT_EQ(p.liveChannels(), 1u);
    EXPECT_EQ(p.waitingPlays(), 0u);
    for (int i = 0; i < 1000; ++i) {
        double r = p.random();
        ASSERT_TRUE(r >= 0.0 && r < 1.0);
    }
}

TEST_F(SdlPlatformSound, ASoundAskedForBeforeItIsMadePlaysOnceWhenItIs) {
    sdl::SdlPlatform &p = open();
    ASSERT_TRUE(p.audioOpen());
    platform::ChannelId intro = p.playSound("GrollersIntro");
    // The worker is held at the gate, so the sound cannot arrive early and these three checks do
    // not depend on timing. A waiting play reports mixer channel -1.
    EXPECT_EQ(p.waitingPlays(), 1u);
    EXPECT_EQ(p.mixerChannel(intro), -1);
    EXPECT_EQ(playing(), 0);

    made.releaseUpTo("GrollersIntro");
    // On return the waiting play must have started under the handle given out earlier, at full
    // volume as none was set.
    p.waitForSound("GrollersIntro");
    EXPECT_EQ(p.waitingPlays(), 0u);
    ASSERT_GE(p.mixerChannel(intro), 0);
    EXPECT_EQ(volumeOf(p, intro), MIX_MAX_VOLUME);
    EXPECT_EQ(playing(), 1);
    p.deliverSounds(); // nothing new: it does not start again
    p.waitForSound("GrollersIntro");
    EXPECT_EQ(playing(), 1);
    // Asked for again now that it is made: it plays at once.
    platform::ChannelId again = p.playSound("GrollersIntro");
    EXPECT_GE(p.mixerChannel(again), 0);
    // The first play is still running, so the second gets a channel beside it rather than
    // replacing it.
    EXPECT_EQ(playing(), 2);
}

TEST_F(SdlPlatformSound, AVolumeSetWhileWaitingIsTheVolumeItStartsAt) {
    sdl::SdlPlatform &p = open();
    platform::ChannelId crowd = p.playSound("tilskuer2mainlyd");
    platform::ChannelId other = p.playSound("tilskuer2mainlyd");
    p.setVolume(crowd, 0.5);
    p.setVolume(crowd, 0.25); // the last one counts
    p.setVolume(other, 7.0);  // clamped, as on a playing sound
    made.releaseUpTo("tilskuer2mainlyd");
    p.waitForSound("tilskuer2mainlyd");
    // 0.25 of 128 is 32; had the first value set counted, it would be 64.
    EXPECT_EQ(volumeOf(p, crowd), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(volumeOf(p, other), MIX_MAX_VOLUME);
    EXPECT_EQ(playing(), 2);
}

TEST_F(SdlPlatformSound, StoppingAllSoundsDropsTheWaitingOnes) {
    sdl::SdlPlatform &p = open();
    platform::ChannelId goal = p.playSound("tilskuergoalsound");
    p.stopAllSounds();
    EXPECT_EQ(p.waitingPlays(), 0u);
    platform::ChannelId miss = p.playSound("almostgoalsound"); // asked for after the stop: still wanted
    made.releaseAll();
    p.waitForSound("almostgoalsound");
    // releaseAll lets the goal sound be made too, yet its dropped play gets no channel, and only
    // the miss is heard.
    EXPECT_EQ(p.mixerChannel(goal), -1);
    p.setVolume(goal, 1.0); // inert
    EXPECT_GE(p.mixerChannel(miss), 0);
    EXPECT_EQ(playing(), 1);
}

TEST_F(SdlPlatformSound, ASoundThatCouldNotBeMadeStaysSilentAndTheOthersStillCome) {
    made.breakSound("tilskuer1mainlyd");
    sdl::SdlPlatform &p = open();
    platform::ChannelId broken = p.playSound("tilskuer1mainlyd");
    platform::ChannelId fine = p.playSound("tilskuer3mainlyd");
    made.releaseAll();
    p.waitForSound("tilskuer3mainlyd");
    EXPECT_EQ(p.mixerChannel(broken), -1);
    EXPECT_GE(p.mixerChannel(fine), 0);
    // The failed sound must settle its waiting play as well, or the handle would be counted as
    // waiting for good.
    EXPECT_EQ(p.waitingPlays(), 0u);
    EXPECT_EQ(p.mixerChannel(p.playSound("tilskuer1mainlyd")), -1);
}

// Without a sound card the game says so in one line of its own; the audio
// library's own reports (nine lines of ALSA's on a start) are dropped.
TEST(SdlPlatformNoSound, NoDeviceIsOneLineAndTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:77", 1); // no machine has that card
    // Capture starts before the platform is built, because the message comes while it opens. It
    // takes in whatever is written to the process's stderr, so one extra line from the audio
    // library fails the exact comparison below.
    testing::internal::CaptureStderr();
    {
        sdl::SdlPlatform p;
        EXPECT_FALSE(p.audioOpen());
        platform::ChannelId id = p.playSound("GrollersIntro");
        p.setVolume(id, 0.5);
        p.stopAllSounds();
        EXPECT_EQ(p.waitingPlays(), 0u);
    }
    std::string said = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(said, "rinkside: no sound device, playing silent\n");
}

TEST(ClipTween, HeldOutsideTheKeyframesStraightBetween) {
    platform::SpriteTrack t;
    // Each key holds frame, x, y, scale, rotation and alpha.
    t.keys = {{10, 0, 0, 1.0, 0, 0.0}, {20, 100, -50, 2.0, 90, 1.0}, {30, 100, -50, 2.0, 90, 0.5}};
    platform::Keyframe before = sdl::tweenAt(t, 1);
    EXPECT_DOUBLE_EQ(before.x, 0);
    EXPECT_DOUBLE_EQ(before.alpha, 0);
    // Frame 15 is (15 - 10) / (20 - 10) = 0.5 of the way, so each value lies midway between the
    // first two keys.
    platform::Keyframe mid = sdl::tweenAt(t, 15);
    EXPECT_DOUBLE_EQ(mid.x, 50);
    EXPECT_DOUBLE_EQ(mid.y, -25);
    EXPECT_DOUBLE_EQ(mid.scale, 1.5);
    EXPECT_DOUBLE_EQ(mid.rotation, 45);
    EXPECT_DOUBLE_EQ(mid.alpha, 0.5);
    EXPECT_DOUBLE_EQ(sdl::tweenAt(t, 20).x, 100);
    // Halfway from alpha 1.0 to 0.5; past frame 30 the last key's 0.5 holds.
    EXPECT_DOUBLE_EQ(sdl::tweenAt(t, 25).alpha, 0.75);
    EXPECT_DOUBLE_EQ(sdl::tweenAt(t, 99).alpha, 0.5);
}

} // namespace

namespace {

// Converts to a 32-bit format first, so the pitch divided by 4 is the row length in pixels, and
// masks off the unused top byte. The point must lie inside the surface, which stays the caller's
// to free.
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
    // At frame 6 the sprite spans x 200 to 300. It would span 100 to 200 at frame 1 and 300 to 400
    // at frame 11, so each sample is the middle of one of these places.
    EXPECT_NE(pixelAt(s, 250, 125), background); // on the sprite
    EXPECT_EQ(pixelAt(s, 150, 125), background); // where it was at frame 1
    EXPECT_EQ(pixelAt(s, 350, 125), background); // where it goes at frame 11
    SDL_FreeSurface(s);
    TTF_Quit();
}

} // namespace

namespace {

// Sum of the three colour channels, from 0 to 765; 0xB4B4B4 gives 3 * 180 = 540.
int brightness(std::uint32_t rgb) { return static_cast<int>(((rgb >> 16) & 255) + ((rgb >> 8) & 255) + (rgb & 255)); }

TEST(LookDrawing, EachSetStateShowsItsLook) {
    platform::ScreenLayout layout; // no backdrop: a plain fill
    platform::ControlSpec button;
    button.name = "button";
    button.kind = platform::ControlKind::Button;
    button.x = 100;
    button.y = 100;
    button.w = 200;
    button.h = 60;
    button.art = "button";
    button.looks = {{.state = platform::kHoverState, .lighten = 0.22},
                    {.state = platform::kPressedState, .tint = 0xB4B4B4, .shiftY = 1},
                    {.state = "selected", .art = "lineup_slot_selected"}};
    platform::ControlSpec chip;
    chip.name = "chip";
    chip.x = 400;
    chip.y = 100;
    chip.w = 34;
    chip.h = 24;
    chip.art = "lineup_off_position";
    chip.onlyIn = "off";
    layout.controls = {button, chip};
    platform::Display d;
    d.show(1, layout);

    sdl::Fonts fonts(sdl::fontFile());
    std::string path = testing::TempDir() + "/looks.png";
    sdl::Snapshotter shots(fonts, 800, 480);
    // Draws and saves the display anew on each call, so a reading shows the states set just before
    // it. An image that fails to load reads as 0.
    auto pixel = [&](int x, int y) {
        shots.save(d, path);
        SDL_Surface *s = IMG_Load(path.c_str());
        std::uint32_t p = s ? pixelAt(s, x, y) : 0;
        SDL_FreeSurface(s);
        return p;
    };
    const std::uint32_t background = pixel(10, 10);
    const int plain = brightness(pixel(200, 145));
    // The middle of the chip: 400 + 34 / 2 and 100 + 24 / 2.
    EXPECT_EQ(pixel(417, 112), background); // shown only in its state
    d.setState("chip", "off", true);
    EXPECT_NE(pixel(417, 112), background);

    d.setState("button", platform::kHoverState, true);
    // The margin of 20, over three channels together, keeps small rounding differences from
    // passing as a look.
    EXPECT_GT(brightness(pixel(200, 145)), plain + 20);
    // Hover is cleared first, so the pressed look is compared with the plain button and not with a
    // mix of both.
    d.setState("button", platform::kHoverState, false);
    d.setState("button", platform::kPressedState, true);
    EXPECT_LT(brightness(pixel(200, 145)), plain - 20);
    d.setState("button", platform::kPressedState, false);
    EXPECT_EQ(brightness(pixel(200, 145)), plain);

    // An overlay shows at full strength over a faded control.
    d.setAlpha("button", 0.5);
    // The middle of the button, read while faded so that the overlay is the only change before the
    // next reading.
    const std::uint32_t faded = pixel(200, 130);
    d.setState("button", "selected", true);
    EXPECT_NE(pixel(200, 130), faded);
    TTF_Quit();
}

} // namespace

namespace {

TEST(PointerMarks, EachMarkSitsOnOneControlAndAMoveIsReportedOnce) {
    platform::ScreenLayout layout;
    for (const char *name : {"a", "b"}) {
        platform::ControlSpec c;
        c.name = name;
        c.kind = platform::ControlKind::Button;
        // Both buttons keep the same default position; that does no harm, as the marks go by name
        // and not by place.
        c.w = c.h = 50;
        layout.controls.push_back(c);
    }
    platform::Display d;
    d.show(1, layout);
    // Spells a control's marks as "h", "p", "hp" or nothing, so one comparison also shows that no
    // other mark is left.
    auto marks = [&](const char *name) {
        const platform::Control *c = d.find(name);
        return std::string(c->hasState(platform::kHoverState) ? "h" : "") +
               (c->hasState(platform::kPressedState) ? "p" : "");
    };
    EXPECT_TRUE(sdl::markPointer(d, "a", ""));
    EXPECT_FALSE(sdl::markPointer(d, "a", "")); // a resting pointer changes nothing
    EXPECT_EQ(marks("a"), "h");
    // Hover passes to b while a is pressed, as when a button is held and the pointer slides off; a
    // must lose its hover mark in the same call.
    EXPECT_TRUE(sdl::markPointer(d, "b", "a"));
    EXPECT_EQ(marks("a"), "p");
    EXPECT_EQ(marks("b"), "h");
    // Empty names clear both marks, and clearing them counts as a change.
    EXPECT_TRUE(sdl::markPointer(d, "", ""));
    EXPECT_EQ(marks("a") + marks("b"), "");
}

} // namespace
