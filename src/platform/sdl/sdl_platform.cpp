#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "platform/sdl/alsa_quiet.h"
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

std::vector<std::int16_t> SdlPlatform::synthesized(const std::string &name) {
    return synthesizeSound(name, kSampleRate);
}

SdlPlatform::SdlPlatform(SoundMaker make) : rng_(std::random_device{}()) {
    // Without a sound card the audio library would explain so at length.
    quietAlsa();
    // allowed_changes 0: SDL converts to the device, our buffers stay mono s16.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::cerr << "rinkside: no sound device, playing silent\n";
        return;
    }
    audioOpen_ = true;
    allocated_ = Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(&SdlPlatform::channelFinished);
    readyEvent_ = SDL_RegisterEvents(1);
    std::uint32_t wake = readyEvent_;
    worker_ = std::make_unique<SoundWorker>(soundNames(), std::move(make), [wake] {
        if (wake == static_cast<std::uint32_t>(-1))
            return;
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e); // thread-safe; fails harmlessly without an event queue
    });
}

SdlPlatform::~SdlPlatform() {
    if (!audioOpen_)
        return;
    worker_.reset();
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

void SdlPlatform::deliverSounds() {
    if (!worker_)
        return;
    for (SoundWorker::Done &done : worker_->takeDone()) {
        std::vector<std::int16_t> &pcm = pcm_[done.name];
        pcm = std::move(done.pcm);
        Mix_Chunk *chunk = pcm.empty() ? nullptr
                                       : Mix_QuickLoad_RAW(reinterpret_cast<Uint8 *>(pcm.data()),
                                                           static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
        chunks_[done.name] = chunk;
        // The plays that waited for it, in the order they were asked for;
        // without a buffer they end unheard.
        std::vector<Waiting> ready;
        std::erase_if(waiting_, [&](Waiting &w) {
            if (w.name != done.name)
                return false;
            ready.push_back(std::move(w));
            return true;
        });
        for (const Waiting &w : ready)
            if (chunk != nullptr)
                start(w.id, chunk, w.volume);
    }
}

void SdlPlatform::waitForSound(const std::string &name) {
    if (worker_)
        worker_->waitFor(name);
    deliverSounds();
}

int SdlPlatform::mixerChannel(platform::ChannelId id) const {
    auto it = live_.find(id);
    return it != live_.end() && alive(it->second) ? it->second.channel : -1;
}

platform::ChannelId SdlPlatform::playSound(const std::string &name) {
    platform::ChannelId id = nextChannel_++;
    if (!audioOpen_)
        return id; // silent: the handle is inert from the start
    deliverSounds();
    auto it = chunks_.find(name);
    if (it == chunks_.end()) {
        if (std::find(soundNames().begin(), soundNames().end(), name) != soundNames().end())
            waiting_.push_back({id, name, 1.0});
        return id;
    }
    if (it->second != nullptr)
        start(id, it->second, 1.0);
    return id;
}

void SdlPlatform::start(platform::ChannelId id, Mix_Chunk *chunk, double volume) {
    forgetEndedSounds();
    // A free mixer channel has finished its last sound completely, so its
    // count is final before the new sound starts.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && allocated_ < kMaxChannels) {
        allocated_ = Mix_AllocateChannels(std::min(kMaxChannels, allocated_ * 2));
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0 || channel >= kMaxChannels)
        return;
    std::uint32_t generation = finished_[static_cast<std::size_t>(channel)].load();
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        return;
    live_[id] = {channel, generation};
}

void SdlPlatform::setVolume(platform::ChannelId id, double volume) {
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [id](const Waiting &w) { return w.id == id; });
    if (waiting != waiting_.end()) {
        waiting->volume = volume;
        return;
    }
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
    waiting_.clear();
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
