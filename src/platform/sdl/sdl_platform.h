// The desktop platform: a seeded random source, synthesized sounds played
// through SDL2_mixer, the system browser through SDL_OpenURL, and a local
// stand-in for the advertising service.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace rinkside::sdl {

class SdlPlatform : public platform::Platform {
  public:
    static constexpr int kChannels = 16;
    static constexpr int kMaxChannels = 64;
    static constexpr int kSampleRate = 22050;
    static constexpr std::uint32_t kAdvertMs = 3000;

    // Opens the audio device and synthesizes every sound. Without an audio
    // device the game runs silent.
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform &) = delete;
    SdlPlatform &operator=(const SdlPlatform &) = delete;

    bool audioOpen() const { return audioOpen_; }

    double random() override;
    platform::ChannelId playSound(const std::string &name) override;
    void setVolume(platform::ChannelId channel, double volume) override;
    void stopAllSounds() override;
    void openUrl(const std::string &url) override;
    void advertSetKey(const std::string &publisherKey) override;
    void advertPreload() override { advertPreloaded_ = true; }
    void advertShow() override;

    // The advert stand-in's banner: on show for a while after each show.
    bool advertVisible(std::uint64_t nowTicks) const;
    std::uint64_t advertHiddenAt() const { return advertUntil_; }
    // Plays handles that ended are forgotten; call from the game thread.
    void forgetEndedSounds();
    std::size_t liveChannels() const { return live_.size(); }

  private:
    struct Live {
        int channel;
        std::uint32_t generation;
    };
    static void channelFinished(int channel);
    static std::array<std::atomic<std::uint32_t>, kMaxChannels> finished_;

    bool alive(const Live &l) const;

    std::mt19937_64 rng_;
    bool audioOpen_ = false;
    int allocated_ = 0;
    std::map<std::string, Mix_Chunk *> chunks_;
    std::map<std::string, std::vector<std::int16_t>> pcm_;
    std::map<platform::ChannelId, Live> live_;
    platform::ChannelId nextChannel_ = 1;
    std::string advertKey_; // handed to the advert service only, never shown
    bool advertPreloaded_ = false;
    std::uint64_t advertUntil_ = 0;
};

} // namespace rinkside::sdl
