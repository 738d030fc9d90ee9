// Fatigue arithmetic, line switching with carried fatigue, and the
// opponent line choice.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match_test_support.h"

namespace rinkside::match {
namespace {

using test::Game;

// What comes off a zone at each step is the sum of all draws so far, kept in minus, so the loss
// speeds up. Defense draws of 4, 7 and 2 make sums of 4, 11 and 13: 600 - 4 = 596, 596 - 11 = 585,
// 585 - 13 = 572.
TEST(Fatigue, EachStepTakesTheWholeRunningSum) {
    Game g;
    // With a club line still on the ice, each step would use three more draws, and the count of 9
    // below would not hold.
    for (int n = 1; n <= 4; ++n)
        g.own(n).farve = 0; // the club half has no line on the ice
    g.opp(1).farve = 1;
    g.opp(1).totals = {600, 500, 400, 1500};
    // One row per step, in the order the draws are used up: defense, midfield, attack.
    const int draws[3][3] = {{4, 1, 10}, {7, 1, 10}, {2, 1, 10}};
    const double defense[3] = {596, 585, 572};
    const double sums[3] = {4, 11, 13};
    for (int step = 0; step < 3; ++step) {
        g.queue({Game::fatigue(draws[step][0]), Game::fatigue(draws[step][1]), Game::fatigue(draws[step][2])});
        fatigueStep(g.shell);
        EXPECT_EQ(g.opp(1).totals.defense, defense[step]);
        EXPECT_EQ(g.opp(1).minus.defense, sums[step]);
        EXPECT_EQ(g.shell.state.opponent.defenseTotalopp, defense[step]);
    }
    // Midfield lost 1 + 2 + 3, attack 10 + 20 + 30.
    EXPECT_EQ(g.opp(1).totals.midfield, 494);
    EXPECT_EQ(g.opp(1).totals.attack, 340);
    // The opponent's stored total is rebuilt from its three zones, so the 1500 set above does not
    // last.
    EXPECT_EQ(g.opp(1).totals.total, 572 + 494 + 340);
    EXPECT_EQ(g.platform.draws(), 9u);
    EXPECT_EQ(g.platform.queuedRandom(), 0u);
}

TEST(Fatigue, OpponentDrawsComeBeforeTheClubsAndTheClubTotalStays) {
    Game g;
    g.opp(2).farve = 1;
    g.opp(2).totals = {300, 300, 300, 900};
    g.own(1).totals = {600, 600, 600, 1800};
    g.queue(
        {Game::fatigue(1), Game::fatigue(2), Game::fatigue(3), Game::fatigue(4), Game::fatigue(5), Game::fatigue(6)});
    fatigueStep(g.shell);
    EXPECT_EQ(g.opp(2).totals.defense, 299);
    EXPECT_EQ(g.opp(2).totals.attack, 297);
    EXPECT_EQ(g.opp(2).totals.total, 299 + 298 + 297);
    EXPECT_EQ(g.own(1).totals.defense, 596);
    EXPECT_EQ(g.own(1).totals.midfield, 595);
    EXPECT_EQ(g.own(1).totals.attack, 594);
    // The club's zones now add up to 1785, but its stored total is left at 1800.
    EXPECT_EQ(g.own(1).totals.total, 1800);
    EXPECT_EQ(g.shell.state.onIce.attackTotal, 594);
}

// Time on the bench neither adds to a line's sum nor clears it.
TEST(Fatigue, ALineBackFromTheBenchLosesItsOldSumPlusTheNewDraw) {
    Game g;
    g.own(1).totals = {600, 600, 600, 0};
    g.own(2).totals = {500, 500, 500, 0};
    auto step = [&g](int d) {
        g.queue({Game::fatigue(d), Game::fatigue(d), Game::fatigue(d)});
        fatigueStep(g.shell);
    };
    step(3); // line 1: 597, sum 3
    putLineOnIce(g.shell, 2);
    EXPECT_EQ(g.shell.state.onIce.defenseTotal, 500);
    step(5); // line 2: 495
    EXPECT_EQ(g.own(1).totals.defense, 597);
    EXPECT_EQ(g.own(1).minus.defense, 3);
    putLineOnIce(g.shell, 1);
    EXPECT_EQ(g.shell.state.onIce.midfieldTotal, 597);
    step(2); // line 1: sum 3 + 2 = 5, 597 - 5
    EXPECT_EQ(g.own(1).totals.defense, 592);
    EXPECT_EQ(g.own(2).totals.defense, 495);
    EXPECT_EQ(g.own(2).minus.defense, 5);
}

TEST(Fatigue, ZoneValuesFallBelowZeroUnbounded) {
    Game g;
    g.own(1).totals = {2, 2, 2, 6};
    g.queue({Game::fatigue(10), Game::fatigue(10), Game::fatigue(10)});
    fatigueStep(g.shell);
    EXPECT_EQ(g.own(1).totals.defense, -8);
    EXPECT_EQ(g.shell.state.onIce.defenseTotal, -8);
}

TEST(OpponentLineChoice, LargestStoredTotalPlaysTiesToTheLowerLine) {
    struct Case {
        double totals[4];
        int line;
    };
    const Case cases[] = {
        {{900, 950, 950, 920}, 2}, {{1000, 1000, 1000, 1000}, 1}, {{1, 2, 3, 4}, 4},
        {{5, 4, 5, 6}, 4},         {{-10, -5, -20, -5}, 2},       {{0, 0, 7, 7}, 3},
    };
    for (const auto &c : cases) {
        Game g;
        for (int n = 1; n <= 4; ++n)
            g.opp(n).totals = {10.0 * n, 20.0 * n, 30.0 * n, c.totals[n - 1]};
        opponentLineChoice(g.shell);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(g.opp(n).farve, n == c.line ? 1 : 0) << "line " << n;
        EXPECT_EQ(g.shell.state.opponent.defenseTotalopp, 10.0 * c.line);
        EXPECT_EQ(g.shell.state.opponent.attackTotalopp, 30.0 * c.line);
        EXPECT_EQ(g.platform.draws(), 0u);
    }
}

TEST(OwnLineChoice, PressingTheLineOnTheIceChangesNothing) {
    Game g;
    g.queue({0.5, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05});
    g.shell.enter(195);
    // The buttons pressed below belong to the set of screen 196, so the test stops here if the
    // match has not got that far.
    ASSERT_EQ(g.shell.screen(), 196);
    EXPECT_TRUE(g.shell.display.handCursor());
    // A full copy, taken before the press, to compare the lines and the values on the ice against.
    GameState before = g.shell.state;
    g.shell.press("line1_btn2");
    EXPECT_EQ(g.shell.state.onIce.defenseTotal, before.onIce.defenseTotal);
    EXPECT_EQ(g.shell.state.onIce.midfieldTotal, before.onIce.midfieldTotal);
    EXPECT_EQ(g.shell.state.onIce.attackTotal, before.onIce.attackTotal);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(g.own(n).farve, before.lines[static_cast<std::size_t>(n - 1)].farve);
        EXPECT_EQ(g.own(n).totals.defense, before.lines[static_cast<std::size_t>(n - 1)].totals.defense);
    }
    // Buttons of another screen's set do nothing here.
    g.shell.press("line3_btn1");
    EXPECT_EQ(g.own(3).farve, 0);
    g.shell.press("line3_btn2");
    EXPECT_EQ(g.own(3).farve, 1);
    EXPECT_EQ(g.shell.state.onIce.defenseTotal, g.own(3).totals.defense);
}

} // namespace
} // namespace rinkside::match
