/*
 * Runs timers and frame ticks in due order on one virtual millisecond clock that moves only when
 * driven. Each step finds the earliest timer and the next frame, moves the clock to the earlier
 * one and calls back. Handler changes made during a tick are queued and applied when the next tick
 * begins.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <limits>

namespace rinkside::platform {

// Cutting to 32 bits makes the reading wrap: one millisecond after 2147483647 it is -2147483648.
// Due times use the 64-bit clock and are unaffected.
std::int32_t Scheduler::nowMs() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(now_ + clockOffset_)));
}

void Scheduler::setClockReading(std::int32_t reading) { clockOffset_ = static_cast<std::int64_t>(reading) - now_; }

TimerId Scheduler::createTimer(std::int32_t intervalMs, std::int32_t repeatCount, std::function<void()> onTick) {
    Timer t;
    // At least 1, so a repeating timer's due time moves forward and advanceTo can get past it.
    t.interval = std::max<std::int32_t>(1, intervalMs);
    // Zero means no limit, and a negative count is treated the same.
    t.ticksLeft = std::max<std::int32_t>(0, repeatCount);
    t.onTick = std::move(onTick);
    TimerId id = nextTimerId_++;
    timers_.emplace(id, std::move(t));
    return id;
}

void Scheduler::startTimer(TimerId id) {
    auto it = timers_.find(id);
    // A running timer keeps its due time; a stopped one waits a full interval again, with its
    // remaining ticks unchanged.
    if (it == timers_.end() || it->second.running)
        return;
    it->second.running = true;
    it->second.due = now_ + it->second.interval;
}

void Scheduler::stopTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it != timers_.end())
        it->second.running = false;
}

void Scheduler::releaseTimer(TimerId id) { timers_.erase(id); }

bool Scheduler::timerRunning(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.running;
}

std::size_t Scheduler::runningTimerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto &kv) { return kv.second.running; }));
}

FrameHandlerId Scheduler::addFrameHandler(std::function<void()> onFrame) {
    FrameHandlerId id = nextFrameId_++;
    if (inFrame_)
        pendingAdds_.push_back({id, std::move(onFrame)});
    else
        frameHandlers_.push_back({id, std::move(onFrame)});
    return id;
}

void Scheduler::removeFrameHandler(FrameHandlerId id) {
    if (inFrame_) {
        // The handler stays in the list, so it still runs if its turn comes later in this tick,
        // although hasFrameHandler already denies it.
        pendingRemoves_.push_back(id);
        return;
    }
    std::erase_if(frameHandlers_, [id](const FrameHandler &h) { return h.id == id; });
    // A handler added during the last tick waits here until the next one begins.
    std::erase_if(pendingAdds_, [id](const FrameHandler &h) { return h.id == id; });
}

bool Scheduler::hasFrameHandler(FrameHandlerId id) const {
    auto match = [id](const FrameHandler &h) { return h.id == id; };
    bool removed = std::find(pendingRemoves_.begin(), pendingRemoves_.end(), id) != pendingRemoves_.end();
    if (removed)
        return false;
    return std::any_of(frameHandlers_.begin(), frameHandlers_.end(), match) ||
           std::any_of(pendingAdds_.begin(), pendingAdds_.end(), match);
}

std::size_t Scheduler::frameHandlerCount() const {
    std::size_t n = frameHandlers_.size() + pendingAdds_.size();
    for (FrameHandlerId id : pendingRemoves_) {
        auto match = [id](const FrameHandler &h) { return h.id == id; };
        if (std::any_of(frameHandlers_.begin(), frameHandlers_.end(), match) ||
            std::any_of(pendingAdds_.begin(), pendingAdds_.end(), match))
            --n;
    }
    return n;
}

// Computed from the frame number, so rounding does not add up: 30 frames a second would give 33,
// 66, 100.
std::int64_t Scheduler::nextFrameDue() const { return (frame_ + 1) * 1000 / kFramesPerSecond; }

// `due` is written only when a running timer exists.
bool Scheduler::nextTimerDue(std::int64_t &due) const {
    bool found = false;
    for (const auto &[id, t] : timers_) {
        if (!t.running)
            continue;
        if (!found || t.due < due) {
            due = t.due;
            found = true;
        }
    }
    return found;
}

void Scheduler::runFrame() {
    // Apply what earlier ticks (or calls between ticks) asked for.
    for (FrameHandlerId id : pendingRemoves_) {
        std::erase_if(frameHandlers_, [id](const FrameHandler &h) { return h.id == id; });
        std::erase_if(pendingAdds_, [id](const FrameHandler &h) { return h.id == id; });
    }
    // Removals go before additions, so a handler both added and removed within one tick never
    // runs.
    pendingRemoves_.clear();
    for (auto &h : pendingAdds_)
        frameHandlers_.push_back(std::move(h));
    pendingAdds_.clear();

    inFrame_ = true;
    // Clears the flag even when a handler throws; otherwise later changes would stay queued as if
    // inside a tick.
    struct Guard {
        bool &flag;
        ~Guard() { flag = false; }
    } guard{inFrame_};
    // Runs with the flag already set, so handlers it adds wait for the next tick.
    if (preFrame_)
        preFrame_();
    // Handlers may add or remove others; those changes wait for the next
    // tick, so iterate over a stable snapshot of ids (in a buffer kept
    // from tick to tick).
    std::vector<FrameHandlerId> ids = std::move(tickIds_);
    ids.clear();
    for (const auto &h : frameHandlers_)
        ids.push_back(h.id);
    struct KeepBuffer {
        std::vector<FrameHandlerId> &ids, &spare;
        ~KeepBuffer() { spare = std::move(ids); }
    } keep{ids, tickIds_};
    for (FrameHandlerId id : ids) {
        auto it = std::find_if(frameHandlers_.begin(), frameHandlers_.end(),
                               [id](const FrameHandler &h) { return h.id == id; });
        if (it == frameHandlers_.end())
            continue;
        auto fn = it->onFrame; // copy: the handler may remove itself
        fn();
    }
}

bool Scheduler::runNext(std::int64_t limit) {
    std::int64_t timerDue = 0;
    bool haveTimer = nextTimerDue(timerDue);
    std::int64_t frameDue = nextFrameDue();
    // On a tie the timer goes before the frame.
    if (haveTimer && timerDue <= frameDue) {
        if (timerDue > limit)
            return false;
        // Earliest due, then lowest id.
        TimerId pick = kNoTimer;
        for (const auto &[id, t] : timers_) {
            if (t.running && t.due == timerDue) {
                pick = id;
                break;
            }
        }
        now_ = std::max(now_, timerDue);
        Timer &t = timers_.at(pick);
        // Copied because the timer may be erased before or during its own callback. All
        // bookkeeping comes first, and `t` is not touched after the call.
        auto fn = t.onTick;
        bool last = false;
        if (t.ticksLeft > 0) {
            --t.ticksLeft;
            // With a repeat count of 3 the third tick gets here with 1 left, and the timer is gone
            // before its callback runs.
            last = t.ticksLeft == 0;
        }
        if (last)
            timers_.erase(pick);
        else
            t.due += t.interval;
        fn();
        return true;
    }
    if (frameDue > limit)
        return false;
    now_ = std::max(now_, frameDue);
    // Counted before the handlers run, so nextFrameDue already gives the following frame to them.
    ++frame_;
    runFrame();
    return true;
}

void Scheduler::advanceTo(std::int64_t target) {
    // Timers started by callbacks also run in this call if due by the target.
    while (runNext(target)) {
    }
    now_ = std::max(now_, target);
}

} // namespace rinkside::platform
