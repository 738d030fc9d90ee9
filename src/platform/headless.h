// A platform without a screen, a sound card or a network: a scripted random
// source and logs of what the game asked for. Tests and the scenario runner
// use it together with a Scheduler driven by a virtual clock.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace rinkside::platform {

class RandomExhausted : public std::runtime_error {
  public:
    RandomExhausted() : std::runtime_error("a random draw found no scripted value") {}
};

class HeadlessPlatform : public Platform {
  public:
    // Random source: queued values first, then the constant if one is set;
    // a draw with neither throws RandomExhausted.
    void queueRandom(double value) { queue_.push_back(value); }
    void setRandomConstant(double value) { constant_ = value; }
    // Draws with an empty queue and no constant come from here instead of
    // failing (seeded random play).
    void setRandomFallback(std::function<double()> source) { fallback_ = std::move(source); }
    // Every value drawn so far, in order.
    const std::vector<double> &drawLog() const { return drawLog_; }
    std::size_t draws() const { return draws_; }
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
    const std::vector<std::string> &soundLog() const { return soundLog_; }
    // Volume last set on a channel that still plays; nullopt when inert.
    std::optional<double> volumeOf(ChannelId channel) const;
    bool channelPlaying(ChannelId channel) const { return playing_.count(channel) != 0; }
    int stopAllCount() const { return stopAll_; }
    int advertShows() const { return advertShows_; }
    int advertPreloads() const { return advertPreloads_; }
    bool advertKeySet() const { return !advertKey_.empty(); }
    const std::vector<std::string> &urlsOpened() const { return urls_; }

  private:
    std::deque<double> queue_;
    std::optional<double> constant_;
    std::function<double()> fallback_;
    std::vector<double> drawLog_;
    std::size_t draws_ = 0;
    ChannelId nextChannel_ = 1;
    std::map<ChannelId, double> playing_; // channel -> volume
    std::map<std::string, int> played_;
    std::vector<std::string> soundLog_;
    int stopAll_ = 0;
    int advertShows_ = 0;
    int advertPreloads_ = 0;
    std::string advertKey_; // kept, never printed
    std::vector<std::string> urls_;
};

} // namespace rinkside::platform
