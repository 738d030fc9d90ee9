#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "platform/sdl/data_paths.h"
#include "platform/sdl/sound_synth.h"
#include "platform/unit_draw.h"

namespace rinkside::sdl {

std::array<std::atomic<std::uint32_t>, SdlPlatform::kMaxChannels> SdlPlatform::finished_{};

// Runs on the audio thread: it only counts, the game thread looks.
void SdlPlatform::channelFinished(int channel) {
    if (channel >= 0 && channel < kMaxChannels)
        finished_[static_cast<std::size_t>(channel)].fetch_add(1);
}

SdlPlatform::SdlPlatform() : rng_(std::random_device{}()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    // allowed_changes 0: SDL converts to the device, our buffers stay mono s16.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    allocated_ = Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(&SdlPlatform::channelFinished);
    for (const std::string &name : soundNames()) {
        std::vector<std::int16_t> &pcm = pcm_[name];
        pcm = synthesizeSound(name, kSampleRate);
        chunks_[name] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8 *>(pcm.data()),
                                          static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
    }
}

SdlPlatform::~SdlPlatform() {
    if (!audioOpen_)
        return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto &[name, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlPlatform::random() { return platform::unitDraw(rng_); }

bool SdlPlatform::alive(const Live &l) const {
    return finished_[static_cast<std::size_t>(l.channel)].load() == l.generation;
}

void SdlPlatform::forgetEndedSounds() {
    std::erase_if(live_, [this](const auto &entry) { return !alive(entry.second); });
}

platform::ChannelId SdlPlatform::playSound(const std::string &name) {
    platform::ChannelId id = nextChannel_++;
    if (!audioOpen_)
        return id; // silent: the handle is inert from the start
    auto it = chunks_.find(name);
    if (it == chunks_.end() || it->second == nullptr)
        return id;
    forgetEndedSounds();
    // A free mixer channel has finished its last sound completely, so its
    // count is final before the new sound starts.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && allocated_ < kMaxChannels) {
        allocated_ = Mix_AllocateChannels(std::min(kMaxChannels, allocated_ * 2));
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0 || channel >= kMaxChannels)
        return id;
    std::uint32_t generation = finished_[static_cast<std::size_t>(channel)].load();
    Mix_Volume(channel, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(channel, it->second, 0) < 0)
        return id;
    live_[id] = {channel, generation};
    return id;
}

void SdlPlatform::setVolume(platform::ChannelId id, double volume) {
    auto it = live_.find(id);
    if (it == live_.end())
        return;
    if (!alive(it->second)) {
        live_.erase(it);
        return;
    }
    double v = std::clamp(volume, 0.0, 1.0);
    Mix_Volume(it->second.channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5));
}

void SdlPlatform::stopAllSounds() {
    live_.clear();
    if (audioOpen_)
        Mix_HaltChannel(-1);
}

void SdlPlatform::openUrl(const std::string &url) {
    // A relative address is a page of the data folder. No shell is
    // involved; a failure leaves the game as it was.
    std::string resolved = resolveUrl(url, dataDir());
    if (SDL_OpenURL(resolved.c_str()) != 0)
        std::cerr << "rinkside: could not open the browser for " << resolved << "\n";
}

void SdlPlatform::advertSetKey(const std::string &publisherKey) { advertKey_ = publisherKey; }

void SdlPlatform::advertShow() { advertUntil_ = SDL_GetTicks64() + kAdvertMs; }

bool SdlPlatform::advertVisible(std::uint64_t nowTicks) const { return nowTicks < advertUntil_; }

} // namespace rinkside::sdl
