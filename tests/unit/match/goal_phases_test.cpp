// Clip choice, name picks and goal counters, through the phase screens.
#include <gtest/gtest.h>

#include <vector>

#include "match/goal_phases.h"
#include "match/match.h"
#include "match_test_support.h"

namespace rinkside::match {
namespace {

using test::Game;

// The club's goal and miss screens. The opponent's, 245 and 265, draw no name.
bool clubPhase(int screen) { return screen == 235 || screen == 255; }

// Entered straight from Home after New game: the common step tires club
// line 1 (three draws; no opponent line is on the ice yet), then the clip
// tests draw, then the club's phases draw the name pick.
void enterPhase(Game &g, int screen, const std::vector<int> &indices, int width, double pick = 0.5) {
    // Numbers are queued in the order the phase will take them. An extra draw anywhere in the
    // phase shifts the later ones, so this helper has to change with it.
    g.queue({0.05, 0.05, 0.05});
    for (int i : indices)
        g.queue({Game::forIndex(i, width)});
    if (clubPhase(screen))
        g.queue({pick});
    g.shell.enter(screen);
}

// Each row lists one index per test that is reached. On screen 235, {2, 0, 2} fails the first two
// tests and passes the third with a fresh 2, which picks aniAscorer3.
TEST(ClipChoice, EachTestDrawsItsOwnIndex) {
    struct Case {
        int screen;
        int width;
        std::vector<int> indices;
        const char *clip;
    };
    // Rows where no test matches show the fallback, which differs by screen: {3, 3, 3} on 235
    // gives the second clip, while {5, 7, 6} gives the third on 255 and the first on 265.
    const std::vector<Case> cases = {
        {235, 4, {3, 3, 3}, "aniAscorer2"}, {235, 4, {1, 1}, "aniAscorer2"},    {235, 4, {2, 0, 2}, "aniAscorer3"},
        {235, 4, {0}, "aniAscorer1"},       {245, 5, {0}, "aniBscorer1"},       {245, 5, {4, 1}, "aniBscorer2"},
        {245, 5, {3, 4, 2}, "aniBscorer3"}, {245, 5, {1, 2, 0}, "aniBscorer1"}, {255, 8, {0}, "aniAmisses1"},
        {255, 8, {7, 1}, "aniAmisses2"},    {255, 8, {5, 7, 2}, "aniAmisses3"}, {255, 8, {5, 7, 6}, "aniAmisses3"},
        {265, 8, {5, 7, 2}, "aniBmisses3"}, {265, 8, {5, 7, 6}, "aniBmisses1"}, {265, 8, {3, 1}, "aniBmisses2"},
    };
    for (const auto &c : cases) {
        Game g;
        enterPhase(g, c.screen, c.indices, c.width);
        SCOPED_TRACE(std::string("screen ") + std::to_string(c.screen) + " -> " + c.clip);
        EXPECT_EQ(g.shell.screen(), c.screen);
        ASSERT_EQ(g.shell.display.objects().size(), 1u);
        const auto &clip = g.shell.display.objects().front();
        EXPECT_EQ(clip.className, c.clip);
        EXPECT_EQ(clip.rect.x, 294);
        EXPECT_EQ(clip.rect.y, 200);
        EXPECT_EQ(clip.frame, 1);
        const HighlightClip *row = test::clipNamed(c.clip);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(clip.frameCount, row->lastFrame);
        // An empty queue shows that the prepared numbers were used, and the count below shows that
        // no others were drawn. {2, 0, 2} on screen 235 makes 3 + 3 + 1 = 7.
        EXPECT_EQ(g.platform.queuedRandom(), 0u);
        EXPECT_EQ(g.platform.draws(), 3 + c.indices.size() + (clubPhase(c.screen) ? 1 : 0));
    }
}

// A pick from 0 to 115 falls into five bands of unequal width, the same for goals and misses.
TEST(NamePick, BandsNameTheSameLineOnePlayerForGoalsAndMisses) {
    struct Case {
        int pick;
        int spiller; // 2 to 6
    };
    // Both ends of each band: 110 to 115 is player 2, 100 to 109 player 3, 69 to 99 player 4, 38
    // to 68 player 5, and 0 to 37 player 6.
    const Case cases[] = {{115, 2}, {110, 2}, {109, 3}, {100, 3}, {99, 4}, {69, 4}, {68, 5}, {38, 5}, {37, 6}, {0, 6}};
    for (const auto &c : cases)
        for (int screen : {235, 255}) {
            Game g;
            // Player k is stored at index k - 1, so players 2 to 6 fill places 1 to 5.
            for (int k = 2; k <= 6; ++k)
                g.shell.state.spiller[static_cast<std::size_t>(k - 1)] = "P. Slot" + std::to_string(k);
            // A line other than 1 on the ice still names line 1's players.
            g.own(1).farve = 0;
            g.own(3).farve = 1;
            // Aims at the middle of the pick's share of 116, so rounding cannot tip it into a
            // neighbour: pick 109 is sent as 109.5 / 116.
            enterPhase(g, screen, {0}, screen == 235 ? 4 : 8, (c.pick + 0.5) / 116);
            std::string name = "P. Slot" + std::to_string(c.spiller);
            std::string text = name + (screen == 235 ? " Scores." : " Misses.");
            EXPECT_EQ(g.shell.state.match.informationA, text) << "pick " << c.pick;
            EXPECT_EQ(g.shell.display.text("informationADisplay"), text);
            EXPECT_EQ(screen == 235 ? g.shell.state.match.dieAscorer : g.shell.state.match.dieAmisses, c.pick);
            // The slot is the zero-based index into spiller, one less than the player's number.
            EXPECT_EQ(namePickSlot(c.pick), c.spiller - 1);
        }
}

// The opponent scores here, so B goes from 4 to 5 in both state and display. A stays at 2 in the
// state while its field shows 0, which proves that the goal did not refresh it.
TEST(GoalCounters, EachGoalWritesOnlyItsOwnField) {
    Game g;
    g.shell.state.opponent.clubNameopp = "Ice Owls";
    g.shell.state.match.scorecounterA = 2;
    g.shell.state.match.scorecounterB = 4;
    g.shell.display.setText("scorecounterAdisplay", "untouched"); // not on Home: takes nothing
    enterPhase(g, 245, {0}, 5);
    EXPECT_EQ(g.shell.state.match.scorecounterB, 5);
    EXPECT_EQ(g.shell.display.text("scorecounterBdisplay"), "5");
    EXPECT_EQ(g.shell.state.match.scorecounterA, 2);
    EXPECT_EQ(g.shell.display.text("scorecounterAdisplay"), "0"); // the layout's own start text
    EXPECT_EQ(g.shell.display.text("informationADisplay"), "Ice Owls Scores.");
}

// Covers a miss by either side; both counters and both fields must still read 0.
TEST(GoalCounters, MissesCountNoGoal) {
    for (int screen : {255, 265}) {
        Game g;
        g.shell.state.opponent.clubNameopp = "Ice Owls";
        enterPhase(g, screen, {0}, 8);
        EXPECT_EQ(g.shell.state.match.scorecounterA, 0);
        EXPECT_EQ(g.shell.state.match.scorecounterB, 0);
        EXPECT_EQ(g.shell.display.text("scorecounterAdisplay"), "0");
        EXPECT_EQ(g.shell.display.text("scorecounterBdisplay"), "0");
    }
}

} // namespace
} // namespace rinkside::match
