// A platform without a screen, a sound card or a network: a scripted random
// source and logs of what the game asked for. Tests and the scenario runner
// use it together with a Scheduler driven by a virtual clock. The logs keep
// counts and a window of recent entries, so a session of any length runs in
// the same memory.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "platform/recent_log.h"

namespace rinkside::platform {

class RandomExhausted : public std::runtime_error {
  public:
    RandomExhausted() : std::runtime_error("a random draw found no scripted value") {}
};

class HeadlessPlatform : public Platform {
  public:
    using DrawLog = RecentLog<double, 65536>;
    using NameLog = RecentLog<std::string, 256>;
    // Sounds are never heard to end here: beyond this many the oldest one
    // counts as ended, as on a mixer out of channels.
    static constexpr std::size_t kMaxPlaying = 256;

    // Random source: queued values first, then the constant if one is set;
    // a draw with neither throws RandomExhausted.
    void queueRandom(double value) { queue_.push_back(value); }
    void setRandomConstant(double value) { constant_ = value; }
    // Draws with an empty queue and no constant come from here instead of
    // failing (seeded random play).
    void setRandomFallback(std::function<double()> source) { fallback_ = std::move(source); }
    // The values drawn, in order: the count of all and the recent ones.
    const DrawLog &drawLog() const { return drawLog_; }
    std::size_t draws() const { return drawLog_.total(); }
    std::size_t queuedRandom() const { return queue_.size(); }

    double random() override;
    ChannelId playSound(const std::string &name) override;
    void setVolume(ChannelId channel, double volume) override;
    void stopAllSounds() override;
    void openUrl(const std::string &url) override;
    void advertSetKey(const std::string &publisherKey) override;
    void advertPreload() override { ++advertPreloads_; }
    void advertShow() override { ++advertShows_; }

    // Logs.
    int timesPlayed(const std::string &sound) const;
    const NameLog &soundLog() const { return soundLog_; }
    // Volume last set on a channel that still plays; nullopt when inert.
    std::optional<double> volumeOf(ChannelId channel) const;
    bool channelPlaying(ChannelId channel) const { return playing_.count(channel) != 0; }
    int stopAllCount() const { return stopAll_; }
    int advertShows() const { return advertShows_; }
    int advertPreloads() const { return advertPreloads_; }
    bool advertKeySet() const { return advertKeySet_; }
    const NameLog &urlsOpened() const { return urls_; }

  private:
    std::deque<double> queue_;
    std::optional<double> constant_;
    std::function<double()> fallback_;
    DrawLog drawLog_;
    ChannelId nextChannel_ = 1;
    std::map<ChannelId, double> playing_; // channel -> volume
    std::map<std::string, int> played_;
    NameLog soundLog_;
    int stopAll_ = 0;
    int advertShows_ = 0;
    int advertPreloads_ = 0;
    bool advertKeySet_ = false;
    std::string advertKey_; // kept, never printed
    NameLog urls_;
};

} // namespace rinkside::platform
