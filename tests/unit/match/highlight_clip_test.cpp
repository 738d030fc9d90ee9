// The highlight clips: the twelve rows as the rules give them, the sound
// once on the frame after the sound frame, and the end of the chance cycle
// or of the match at the last frame.
#include <gtest/gtest.h>

#include <iterator>

#include "match/match.h"
#include "match_test_support.h"

namespace rinkside::match {
namespace {

using test::Game;

// Runs display frames one at a time until `done` holds (at most 200).
template <typename Done> void runFrames(Game &g, Done done) {
    for (int i = 0; i < 200 && !done(); ++i)
        g.session.scheduler().advanceTo(g.session.scheduler().nextFrameDue());
}

const platform::RuntimeObject *onlyClip(Game &g) {
    const platform::RuntimeObject *found = nullptr;
    for (const auto &o : g.shell.display.objects()) {
        if (o.className.rfind("ani", 0) != 0)
            continue;
        if (found != nullptr)
            return nullptr;
        found = &o;
    }
    return found;
}

// The twelve clips as the rules give them: each clip's sound, the frame that
// arms it and the last frame.
struct RuleClip {
    const char *className;
    int soundFrame;
    int lastFrame;
    bool goal; // the goal sound, else the miss sound
    Clip clip;
};
const RuleClip kRuleClips[] = {
    {"aniAscorer1", 62, 92, true, Clip::Ascorer1},  {"aniAscorer2", 58, 89, true, Clip::Ascorer2},
    {"aniAscorer3", 66, 89, true, Clip::Ascorer3},  {"aniBscorer1", 68, 90, true, Clip::Bscorer1},
    {"aniBscorer2", 64, 91, true, Clip::Bscorer2},  {"aniBscorer3", 79, 110, true, Clip::Bscorer3},
    {"aniAmisses1", 62, 71, false, Clip::Amisses1}, {"aniAmisses2", 59, 74, false, Clip::Amisses2},
    {"aniAmisses3", 69, 89, false, Clip::Amisses3}, {"aniBmisses1", 67, 82, false, Clip::Bmisses1},
    {"aniBmisses2", 64, 84, false, Clip::Bmisses2}, {"aniBmisses3", 77, 94, false, Clip::Bmisses3},
};

const char *soundOf(const RuleClip &r) { return r.goal ? "tilskuergoalsound" : "almostgoalsound"; }

TEST(HighlightClip, TwelveClipsAsTheRulesGiveThem) {
    ASSERT_EQ(highlightClips().size(), std::size(kRuleClips));
    for (const RuleClip &r : kRuleClips) {
        SCOPED_TRACE(r.className);
        const HighlightClip &row = highlightClip(r.clip);
        EXPECT_EQ(row.id, r.clip);
        EXPECT_STREQ(row.className, r.className);
        EXPECT_STREQ(row.sound, soundOf(r));
        EXPECT_EQ(row.soundFrame, r.soundFrame);
        EXPECT_EQ(row.lastFrame, r.lastFrame);
    }
}

TEST(HighlightClip, SoundStartsOnceOnTheFrameAfterItsSoundFrame) {
    for (const RuleClip &r : kRuleClips) {
        SCOPED_TRACE(r.className);
        Game g;
        g.shell.state.match.score = 0; // goes on to the next chance
        g.platform.setRandomConstant(0.5);
        std::size_t soundsBefore = g.platform.soundLog().total();
        startHighlightClip(g.shell, r.clip, kClipX, kClipY);
        ASSERT_NE(onlyClip(g), nullptr);
        EXPECT_EQ(onlyClip(g)->className, r.className);
        runFrames(g, [&] { return onlyClip(g) == nullptr || onlyClip(g)->frame == r.soundFrame; });
        ASSERT_NE(onlyClip(g), nullptr);
        EXPECT_EQ(g.platform.timesPlayed(soundOf(r)), 0);
        EXPECT_EQ(g.session.scheduler().frameHandlerCount(), 1u);
        runFrames(g, [&] { return onlyClip(g)->frame == r.soundFrame + 1; });
        EXPECT_EQ(g.platform.timesPlayed(soundOf(r)), 1);
        // The starter has taken itself off the frame ticks; the clip plays
        // on to its last frame and ends the phase there.
        runFrames(g, [&] { return onlyClip(g)->frame == r.lastFrame - 1; });
        EXPECT_EQ(g.shell.screen(), 5);
        g.session.scheduler().advanceTo(g.session.scheduler().nextFrameDue());
        EXPECT_EQ(onlyClip(g), nullptr);
        EXPECT_EQ(g.shell.screen(), 196);
        EXPECT_EQ(g.platform.timesPlayed(soundOf(r)), 1);
        EXPECT_EQ(g.platform.soundLog().total(), soundsBefore + 1);
        EXPECT_EQ(g.session.scheduler().frameHandlerCount(), 0u);
    }
}

TEST(HighlightClip, TheLastFrameEndsTheMatchOnlyAbove15000) {
    struct Case {
        std::int32_t score;
        int screen;
    };
    for (const Case c : {Case{15000, 196}, Case{15001, 185}, Case{0, 196}, Case{-5, 196}, Case{90000, 185}}) {
        Game g;
        g.platform.setRandomConstant(0.5); // the next Chance phase draws
        g.shell.state.match.score = c.score;
        platform::ObjectId id = startHighlightClip(g.shell, Clip::Amisses1, kClipX, kClipY);
        // aniAmisses1 ends at frame 71.
        runFrames(g, [&] { return g.shell.display.object(id)->frame == 70; });
        EXPECT_EQ(g.shell.screen(), 5);
        g.session.scheduler().advanceTo(g.session.scheduler().nextFrameDue());
        EXPECT_EQ(g.shell.screen(), c.screen) << "score " << c.score;
        EXPECT_EQ(g.shell.display.object(id), nullptr);
        // Nothing of the clip runs again.
        std::size_t drawsThen = g.platform.draws();
        g.session.scheduler().advanceTo(g.session.scheduler().time() + 2000);
        // No highlight clip is left; the Result screen may add clips of its own.
        for (const auto &o : g.shell.display.objects())
            EXPECT_NE(o.className.rfind("ani", 0), 0u) << o.className;
        EXPECT_EQ(g.platform.timesPlayed("almostgoalsound"), 1);
        if (c.screen == 185) {
            EXPECT_EQ(g.platform.draws(), drawsThen);
        }
    }
}

// Within one frame tick the clips advance before the frame handlers run, so
// the clip's last frame reads the match clock as the tick before left it: a
// clock that passes 15000 ms on that very tick still sends the match on to
// the next chance.
TEST(HighlightClip, TheLastFrameReadsTheClockOfTheTickBefore) {
    Game g;
    g.platform.setRandomConstant(0.5);
    platform::Scheduler &scheduler = g.session.scheduler();
    startClock(g.shell);
    startHighlightClip(g.shell, Clip::Amisses1, kClipX, kClipY);
    // Frame 1 shows at once, frame 71 (the last) on the 70th tick from now.
    const std::int64_t lastTick = (scheduler.framesRun() + 70) * 1000 / platform::Scheduler::kFramesPerSecond;
    g.shell.state.match.startTimes = static_cast<std::int32_t>(lastTick - 15001);
    scheduler.advanceTo(lastTick - 1);
    EXPECT_EQ(g.shell.screen(), 5);
    EXPECT_LE(g.shell.state.match.score, 15000);
    scheduler.advanceTo(lastTick);
    EXPECT_EQ(g.shell.screen(), 196);
    EXPECT_EQ(g.shell.state.match.score, 15001); // the clock's own tick came after the clip's
}

TEST(MatchClock, ShowsSecondsWithinTheMinute) {
    const std::pair<std::int32_t, const char *> cases[] = {{0, "00"},     {999, "00"},    {1000, "01"},
                                                           {15000, "15"}, {59999, "59"},  {60000, "00"},
                                                           {61500, "01"}, {3599999, "59"}};
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(clockSeconds(ms), text) << ms;
}

} // namespace
} // namespace rinkside::match
