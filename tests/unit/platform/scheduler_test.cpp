/*
 * Drives a Scheduler by hand and checks when its frame handlers and timers run. No real time
 * passes: callbacks run inside advanceTo, on the calling thread, so counts and logs can be
 * compared exactly. The tests cover the order at a shared instant, counted and unlimited timers,
 * handlers that change the handler list, a wrapping clock and a callback that throws.
 */
#include "platform/scheduler.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using rinkside::platform::Scheduler;

TEST(Scheduler, FramesComeThirtyTimesASecond) {
    Scheduler s;
    int frames = 0;
    // Frame n falls at n * 1000 / 30 ms cut to a whole number (33, 66, 100), so frame 30 lands on
    // 1000 exactly and advanceTo must include its end time.
    s.addFrameHandler([&] { ++frames; });
    s.advanceTo(1000);
    EXPECT_EQ(frames, 30);
    s.advanceTo(2000);
    EXPECT_EQ(frames, 60);
}

TEST(Scheduler, TimersFireInDueOrderAndBeforeFramesOnATie) {
    Scheduler s;
    std::vector<std::string> log;
    s.addFrameHandler([&] { log.push_back("frame@" + std::to_string(s.time())); });
    // The second argument is how many times the timer fires. At 100 a's only firing, b's second
    // (50 + 50) and the third frame all fall due, and the frame must come last.
    auto a = s.createTimer(100, 1, [&] { log.push_back("a@" + std::to_string(s.time())); });
    auto b = s.createTimer(50, 2, [&] { log.push_back("b@" + std::to_string(s.time())); });
    s.startTimer(a);
    s.startTimer(b);
    s.advanceTo(100);
    std::vector<std::string> want = {"frame@33", "b@50", "frame@66", "a@100", "b@100", "frame@100"};
    EXPECT_EQ(log, want);
    // Both counted timers are spent and gone.
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, RepeatingTimerRunsUntilStopped) {
    Scheduler s;
    int ticks = 0;
    // A count of 0 sets no limit, so only stopTimer ends it.
    auto t = s.createTimer(1000, 0, [&] { ++ticks; });
    s.startTimer(t);
    s.advanceTo(3500);
    EXPECT_EQ(ticks, 3);
    s.stopTimer(t);
    s.advanceTo(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(s.runningTimerCount(), 0u);
    // Stopping keeps the timer registered; releaseTimer is what removes it.
    EXPECT_EQ(s.timerCount(), 1u);
    s.releaseTimer(t);
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, HandlerChangesDuringATickWaitForTheNextTick) {
    Scheduler s;
    std::vector<std::string> log;
    // Both ids are declared ahead of the lambda because it reads and writes them by reference
    // while it runs.
    rinkside::platform::FrameHandlerId second = rinkside::platform::kNoFrameHandler;
    rinkside::platform::FrameHandlerId first = 0;
    first = s.addFrameHandler([&] {
        log.push_back("first");
        if (second == rinkside::platform::kNoFrameHandler) {
            second = s.addFrameHandler([&] { log.push_back("second"); });
        } else {
            s.removeFrameHandler(first); // still counts for this tick's later handlers
        }
    });
    s.advanceTo(34); // one tick: "second" was added during it and does not run yet
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    s.advanceTo(67); // second tick: both run, first removes itself
    s.advanceTo(100);
    // Tick 33 logs "first", tick 66 logs "first" and "second", tick 100 only "second".
    std::vector<std::string> want = {"first", "first", "second", "second"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(s.frameHandlerCount(), 1u);
}

TEST(Scheduler, ClockReadingWrapsAt32Bits) {
    Scheduler s;
    // This is 647 below the largest 32-bit value, so the reading turns negative after 648 ms,
    // while elapsedMs still gives 2000.
    s.setClockReading(2147483000);
    std::int32_t start = s.nowMs();
    s.advanceTo(2000);
    EXPECT_LT(s.nowMs(), 0); // wrapped
    EXPECT_EQ(rinkside::platform::elapsedMs(s.nowMs(), start), 2000);
}

TEST(Scheduler, AThrowingHandlerLeavesTheSchedulerUsable) {
    Scheduler s;
    int ticks = 0;
    auto t = s.createTimer(10, 0, [&] {
        if (++ticks == 2)
            throw std::runtime_error("boom");
    });
    s.startTimer(t);
    EXPECT_THROW(s.advanceTo(100), std::runtime_error);
    // Time stays at the throwing callback's 20 ms instead of jumping to 100, and the timer keeps
    // running: 30 and 40 bring the count to 4.
    EXPECT_EQ(s.time(), 20);
    s.advanceTo(40);
    EXPECT_EQ(ticks, 4);
}
