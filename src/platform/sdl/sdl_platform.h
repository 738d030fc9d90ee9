// The desktop platform: a seeded random source, synthesized sounds played
// through SDL2_mixer, the system browser through SDL_OpenURL, and a local
// stand-in for the advertising service.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sound_worker.h"

namespace rinkside::sdl {

class SdlPlatform : public platform::Platform {
  public:
    static constexpr int kChannels = 16;
    static constexpr int kMaxChannels = 64;
    static constexpr int kSampleRate = 22050;
    static constexpr std::uint32_t kAdvertMs = 3000;

    // Makes one sound by name (an empty buffer for an unknown one).
    using SoundMaker = std::function<std::vector<std::int16_t>(const std::string &name)>;
    static std::vector<std::int16_t> synthesized(const std::string &name);

    // Opens the audio device and starts making every sound on a worker
    // thread. Without an audio device the game runs silent and says so once.
    explicit SdlPlatform(SoundMaker make = synthesized);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform &) = delete;
    SdlPlatform &operator=(const SdlPlatform &) = delete;

    bool audioOpen() const { return audioOpen_; }

    double random() override;
    // A sound asked for before it is made waits, and plays from its start
    // as soon as it is; volume changes and the stop of all sounds act on it
    // as on a playing one.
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

    // Hands the sounds the worker has finished to the mixer and starts the
    // plays that waited for them. Call from the game thread on each pass of
    // its loop; the worker pushes an event of soundsReadyEvent() to wake it.
    void deliverSounds();
    std::uint32_t soundsReadyEvent() const { return readyEvent_; }
    // Blocks until `name` is made, then delivers (for tools and tests).
    void waitForSound(const std::string &name);
    // Plays asked for whose sound is not made yet.
    std::size_t waitingPlays() const { return waiting_.size(); }
    // The mixer channel of a playing handle, or -1.
    int mixerChannel(platform::ChannelId id) const;

  private:
    struct Live {
        int channel;
        std::uint32_t generation;
    };
    struct Waiting {
        platform::ChannelId id;
        std::string name;
        double volume;
    };
    static void channelFinished(int channel);
    static std::array<std::atomic<std::uint32_t>, kMaxChannels> finished_;

    bool alive(const Live &l) const;
    // Starts `chunk` for handle `id` at `volume` (0 to 1).
    void start(platform::ChannelId id, Mix_Chunk *chunk, double volume);

    std::mt19937_64 rng_;
    bool audioOpen_ = false;
    int allocated_ = 0;
    std::map<std::string, Mix_Chunk *> chunks_;
    std::map<std::string, std::vector<std::int16_t>> pcm_;
    std::map<platform::ChannelId, Live> live_;
    std::vector<Waiting> waiting_; // in the order they were asked for
    platform::ChannelId nextChannel_ = 1;
    std::uint32_t readyEvent_ = static_cast<std::uint32_t>(-1);
    std::unique_ptr<SoundWorker> worker_;
    std::string advertKey_; // handed to the advert service only, never shown
    bool advertPreloaded_ = false;
    std::uint64_t advertUntil_ = 0;
};

} // namespace rinkside::sdl
