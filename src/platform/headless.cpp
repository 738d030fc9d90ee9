/*
 * Stands in for the machine by answering draws from scripted values and recording each request.
 * Draws go through one chain of sources into a log, and sounds live as map entries until evicted
 * or stopped.
 */
#include "platform/headless.h"

namespace rinkside::platform {

double HeadlessPlatform::random() {
    double v = 0.0;
    if (!queue_.empty()) {
        v = queue_.front();
        queue_.pop_front();
    } else if (constant_) {
        v = *constant_;
    } else if (fallback_) {
        v = fallback_();
    } else {
        throw RandomExhausted();
    }
    // The source never returns 1.0 or anything outside [0, 1).
    if (!(v >= 0.0))
        v = 0.0;
    // A NaN has already become 0.0, since it fails the `>=` test above. The literal is the largest
    // double below 1.0.
    if (v >= 1.0)
        v = 0.9999999999999999;
    drawLog_.add(v);
    return v;
}

ChannelId HeadlessPlatform::playSound(const std::string &name) {
    ChannelId id = nextChannel_++;
    playing_[id] = 1.0;
    // Handles only grow, so the first key is the oldest: with 256 playing, the next sound drops
    // the lowest handle, never its own.
    if (playing_.size() > kMaxPlaying)
        playing_.erase(playing_.begin()); // the oldest handle
    ++played_[name];
    soundLog_.add(name);
    return id;
}

void HeadlessPlatform::setVolume(ChannelId channel, double volume) {
    auto it = playing_.find(channel);
    if (it != playing_.end())
        it->second = volume;
}

// The handle counter runs on, so old handles stay inert.
void HeadlessPlatform::stopAllSounds() {
    playing_.clear();
    ++stopAll_;
}

void HeadlessPlatform::openUrl(const std::string &url) { urls_.add(url); }

void HeadlessPlatform::advertSetKey(const std::string &publisherKey) {
    advertKeySet_ = true;
    advertKey_ = publisherKey;
}

int HeadlessPlatform::timesPlayed(const std::string &sound) const {
    auto it = played_.find(sound);
    return it == played_.end() ? 0 : it->second;
}

std::optional<double> HeadlessPlatform::volumeOf(ChannelId channel) const {
    auto it = playing_.find(channel);
    if (it == playing_.end())
        return std::nullopt;
    return it->second;
}

} // namespace rinkside::platform
