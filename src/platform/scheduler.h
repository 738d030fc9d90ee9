// The millisecond clock, timers and per-frame ticks of the game.
//
// The scheduler holds its own time. A front-end moves it forward with
// advanceTo(): the headless platform by a virtual clock, the desktop game by
// the real one. Every due event runs at its own due time, one at a time, in
// time order, so the game sees the same sequence whatever drives it.
//
// Ordering rules:
//  - timers and frame ticks fire in order of due time; on a tie timers go
//    first, in order of due time then creation;
//  - frame ticks come at a fixed 30 per second (frame k at floor(k*1000/30));
//  - inside one frame tick the pre-frame step runs first (the display
//    advances its clips), then the frame handlers in registration order; a
//    handler added or removed during a tick takes effect from the next tick.
//    The game's rules depend on this order: a clip's frame hook runs before
//    this tick's frame handlers, so it reads what they wrote on the tick
//    before. The match clock is a frame handler, so a highlight clip's last
//    frame reads a clock one tick old: a clock that passes 15000 ms on that
//    very tick still lets the match go on to the next chance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace rinkside::platform {

using TimerId = std::int64_t;
using FrameHandlerId = std::int64_t;
inline constexpr TimerId kNoTimer = -1;
inline constexpr FrameHandlerId kNoFrameHandler = -1;

class Scheduler {
  public:
    static constexpr int kFramesPerSecond = 30;

    // The clock as the game reads it: milliseconds since start-up as a
    // 32-bit signed number, wrapping.
    std::int32_t nowMs() const;
    // Internal time, never wraps.
    std::int64_t time() const { return now_; }
    // Shifts what nowMs() reads so that it reads `reading` now. Lets tests
    // start a game just before the clock wraps.
    void setClockReading(std::int32_t reading);

    // A timer that ticks every intervalMs once started; repeatCount 0 means
    // without end, N means it stops (and is released) after N ticks.
    TimerId createTimer(std::int32_t intervalMs, std::int32_t repeatCount, std::function<void()> onTick);
    void startTimer(TimerId id);
    void stopTimer(TimerId id);
    // Stops and forgets the timer. Unknown ids are ignored.
    void releaseTimer(TimerId id);
    bool timerRunning(TimerId id) const;
    std::size_t timerCount() const { return timers_.size(); }
    std::size_t runningTimerCount() const;

    FrameHandlerId addFrameHandler(std::function<void()> onFrame);
    void removeFrameHandler(FrameHandlerId id);
    bool hasFrameHandler(FrameHandlerId id) const;
    std::size_t frameHandlerCount() const;

    void setPreFrame(std::function<void()> step) { preFrame_ = std::move(step); }

    // Runs every event due at or before `target` and leaves the time there.
    // If a handler throws, the scheduler stays consistent and the exception
    // passes on; the time is then that of the failing event.
    void advanceTo(std::int64_t target);
    // Runs exactly one event (the next due one) if it is due at or before
    // `limit`; returns false if there was none.
    bool runNext(std::int64_t limit);
    // Due time of the next timer tick, if any timer runs.
    bool nextTimerDue(std::int64_t &due) const;
    std::int64_t nextFrameDue() const;
    std::int64_t framesRun() const { return frame_; }

  private:
    struct Timer {
        std::int32_t interval = 0;
        std::int32_t ticksLeft = 0; // 0 = without end
        bool running = false;
        std::int64_t due = 0;
        std::function<void()> onTick;
    };
    struct FrameHandler {
        FrameHandlerId id;
        std::function<void()> onFrame;
    };

    void runFrame();

    std::int64_t now_ = 0;
    std::int64_t clockOffset_ = 0;
    std::int64_t frame_ = 0; // frames run so far; the next one is frame_+1
    TimerId nextTimerId_ = 1;
    FrameHandlerId nextFrameId_ = 1;
    std::map<TimerId, Timer> timers_;
    std::vector<FrameHandler> frameHandlers_;
    std::vector<FrameHandler> pendingAdds_;
    std::vector<FrameHandlerId> pendingRemoves_;
    bool inFrame_ = false;
    std::vector<FrameHandlerId> tickIds_;
    std::function<void()> preFrame_;
};

} // namespace rinkside::platform
