// The highlight clips: sound once on the frame after the sound frame, and
// the end of the chance cycle or of the match at the last frame.
#include <gtest/gtest.h>

#include <set>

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

TEST(HighlightClip, SoundStartsOnceOnTheFrameAfterItsSoundFrame) {
    for (const auto &row : highlightClips()) {
        Game g;
        g.shell.state.match.score = 0; // goes on to the next chance
        g.platform.setRandomConstant(0.5);
        std::size_t soundsBefore = g.platform.soundLog().size();
        startHighlightClip(g.shell, row.className, kClipX, kClipY);
        runFrames(g, [&] { return onlyClip(g) == nullptr || onlyClip(g)->frame == row.soundFrame; });
        ASSERT_NE(onlyClip(g), nullptr) << row.className;
        EXPECT_EQ(g.platform.timesPlayed(row.sound), 0) << row.className;
        EXPECT_EQ(g.session.scheduler().frameHandlerCount(), 1u);
        runFrames(g, [&] { return onlyClip(g)->frame == row.soundFrame + 1; });
        EXPECT_EQ(g.platform.timesPlayed(row.sound), 1) << row.className;
        // The starter has taken itself off the frame ticks.
        runFrames(g, [&] { return onlyClip(g) == nullptr; });
        EXPECT_EQ(g.platform.timesPlayed(row.sound), 1) << row.className;
        EXPECT_EQ(g.platform.soundLog().size(), soundsBefore + 1);
        EXPECT_EQ(g.session.scheduler().frameHandlerCount(), 0u);
        EXPECT_EQ(g.shell.screen(), 196) << row.className;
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
        platform::ObjectId id = startHighlightClip(g.shell, "aniAmisses1", kClipX, kClipY);
        const auto &row = highlightClip("aniAmisses1");
        runFrames(g, [&] { return g.shell.display.object(id)->frame == row.lastFrame - 1; });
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

TEST(HighlightClip, TwelveRowsOfTheirOwn) {
    std::set<std::string> names;
    for (const auto &c : highlightClips()) {
        names.insert(c.className);
        EXPECT_LT(c.soundFrame, c.lastFrame);
    }
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(highlightClip("aniAscorer1").soundFrame, 62);
    EXPECT_EQ(highlightClip("aniBscorer3").lastFrame, 110);
    EXPECT_EQ(highlightClip("aniAmisses1").lastFrame - highlightClip("aniAmisses1").soundFrame, 9);
    EXPECT_STREQ(highlightClip("aniBmisses2").sound, "almostgoalsound");
    EXPECT_STREQ(highlightClip("aniBscorer2").sound, "tilskuergoalsound");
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
