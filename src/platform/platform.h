// The one seam between the game core and the machine it runs on.
//
// The core never reads the wall clock, never draws from an unseeded random
// source and never talks to a sound card, a browser or an advert network
// directly: it asks this interface. The headless implementation (tests, the
// scenario runner) and the SDL2 front-end both implement it.
//
// Time is not part of this interface: the clock, timers and frame ticks live
// in the Scheduler (scheduler.h), which the front-end drives forward.
#pragma once

#include <cstdint>
#include <string>

namespace rinkside::platform {

// A playing sound. Handles are never reused: once the sound has ended or
// every sound was stopped, the handle is inert and volume changes on it do
// nothing.
using ChannelId = std::int64_t;
inline constexpr ChannelId kNoChannel = -1;

class Platform {
  public:
    virtual ~Platform() = default;

    // Uniform draw in [0, 1). Never returns 1.0.
    virtual double random() = 0;

    // Sound playback of named library sounds.
    virtual ChannelId playSound(const std::string &name) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void stopAllSounds() = 0;

    // Opens a web address in the system browser; failure changes nothing.
    virtual void openUrl(const std::string &url) = 0;

    // Advertising service. The game never waits for it nor reads a result.
    virtual void advertSetKey(const std::string &publisherKey) = 0;
    virtual void advertPreload() = 0;
    virtual void advertShow() = 0;
};

// Wrap-safe difference of two clock readings.
inline std::int32_t elapsedMs(std::int32_t now, std::int32_t since) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(since));
}

} // namespace rinkside::platform
