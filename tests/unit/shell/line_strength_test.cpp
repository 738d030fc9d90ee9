/*
 * Checks the defense, midfield, attack and total strength worked out for a line of players. Each
 * parameterized case starts a fresh session, edits its game state, runs alletaktikker for one line
 * and compares the four totals stored in that line. Two further tests compare recomputing a single
 * line with recomputing all four. The expected figures rest on the roster a new session starts
 * with, so changing that roster changes nearly all of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "scenario.h"
#include "shell/game_shell.h"

using rinkside::GameShell;
using rinkside::GameState;

namespace {

// One edit to the start state and the totals it must lead to. The line number counts from 1, and
// total is the sum of the three zones, as in 635 + 878 + 683 = 2196.
struct Case {
    const char *what;
    int line;
    std::function<void(GameState &)> edit;
    double defense, midfield, attack, total;
};

// Swaps two whole player entries. Slot 1 is the goalkeeper, who is kept once in the state and not
// per line; slots 2 to 6 are elements 0 to 4 of the line, so swapping 4 and 6 exchanges elements 2
// and 4.
void swapSlots(GameState &s, int line, int a, int b) {
    auto &l = s.lines[static_cast<std::size_t>(line - 1)];
    // The explicit reference return type matters: without it the lambda would return copies, and
    // the swap would not reach the state.
    auto entry = [&](int slot) -> rinkside::PlayerEntry & {
        return slot == 1 ? s.goalKeeper : l.slots[static_cast<std::size_t>(slot - 2)];
    };
    std::swap(entry(a), entry(b));
}

class LineStrength : public ::testing::TestWithParam<Case> {};

TEST_P(LineStrength, Totals) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    const Case &c = GetParam();
    // The edit comes first because the totals are stored values that change only when the rules
    // run.
    c.edit(shell.state);
    shell.alletaktikker(c.line);
    // Held by reference, so the check after the second run sees what that run wrote; bonuses added
    // on top of the old totals would show up there.
    const auto &t = shell.state.lines[static_cast<std::size_t>(c.line - 1)].totals;
    EXPECT_EQ(t.defense, c.defense) << c.what;
    EXPECT_EQ(t.midfield, c.midfield) << c.what;
    EXPECT_EQ(t.attack, c.attack) << c.what;
    EXPECT_EQ(t.total, c.total) << c.what;
    // Running the rules again changes nothing.
    shell.alletaktikker(c.line);
    EXPECT_EQ(t.total, c.total) << c.what;
}

auto none = [](GameState &) {};

// Differences from the start rows show each rule. A wrong or missing position text in one slot
// costs 25 in both zones it counts in: midfield 878 to 853, attack 683 to 658, total down 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineStrength,
    ::testing::Values(
        Case{"start roster line 1", 1, none, 635, 878, 683, 2196},
        Case{"start roster line 2", 2, none, 625, 825, 610, 2060},
        Case{"start roster line 3", 3, none, 605, 810, 604, 2019},
        Case{"start roster line 4", 4, none, 577, 732, 556, 1865},
        Case{"left wing and center swapped", 1, [](GameState &s) { swapSlots(s, 1, 4, 6); }, 635, 870, 633, 2138},
        Case{"goalkeeper moved out, seen from line 2", 2, [](GameState &s) { s.goalKeeper = rinkside::editorEmpty(); },
             390, 825, 610, 1825},
        Case{"empty slot 2 costs defense and midfield", 1,
             [](GameState &s) { s.lines[0].slots[0] = rinkside::editorEmpty(); }, 395, 638, 683, 1716},
        Case{"empty centre costs attack only", 1, [](GameState &s) { s.lines[0].slots[4] = rinkside::editorEmpty(); },
             635, 878, 428, 1941},
        Case{"goalkeeper in a defender slot, defender in goal", 1, [](GameState &s) { swapSlots(s, 1, 1, 2); }, 585,
             848, 683, 2116},
        Case{"empty position text counts as out of position", 1,
             [](GameState &s) { s.lines[0].slots[3].position = ""; }, 635, 853, 658, 2146},
        Case{"letters compare exactly", 1, [](GameState &s) { s.lines[0].slots[2].position = "l"; }, 635, 853, 658,
             2146},
        Case{"all six slots empty", 3,
             [](GameState &s) {
                 // The goalkeeper has to be emptied separately, as he is not in the line's slots.
                 // Totals are not held at zero: -75 - 100 - 75 = -250.
                 s.goalKeeper = rinkside::editorEmpty();
                 for (auto &e : s.lines[2].slots)
                     e = rinkside::editorEmpty();
             },
             -75, -100, -75, -250},
        Case{"camp bonus goes to every zone", 4,
             [](GameState &s) {
                 // Each bonus is added once to its own zone, not per player: 577 + 10, 732 + 20
                 // and 556 + 30, so the total rises by 60 from 1865 to 1925.
                 s.campBonus.trainingcampdefense = 10;
                 s.campBonus.trainingcampmidfield = 20;
                 s.campBonus.trainingcampattack = 30;
             },
             587, 752, 586, 1925},
        Case{"names are not read", 1, [](GameState &s) { s.lines[0].slots[1].name = s.lines[0].slots[0].name; }, 635,
             878, 683, 2196}));

// Starting a session must already leave all four lines with up-to-date totals.
TEST(LineStrengthRules, RecomputingAllLinesAfterNewGameChangesNothing) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    // A copy, not a reference; otherwise the lines would be compared with themselves.
    auto before = shell.state.lines;
    shell.recomputeAllLines();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shell.state.lines[i].totals.defense, before[i].totals.defense);
        EXPECT_EQ(shell.state.lines[i].totals.midfield, before[i].totals.midfield);
        EXPECT_EQ(shell.state.lines[i].totals.attack, before[i].totals.attack);
        EXPECT_EQ(shell.state.lines[i].totals.total, before[i].totals.total);
    }
}

TEST(LineStrengthRules, OnlyTheLineAskedForIsRecomputed) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    shell.state.goalKeeper = rinkside::editorEmpty();
    shell.alletaktikker(2);
    EXPECT_EQ(shell.state.lines[1].totals.defense, 390);
    EXPECT_EQ(shell.state.lines[0].totals.defense, 635);
    EXPECT_EQ(shell.state.lines[2].totals.defense, 605);
    EXPECT_EQ(shell.state.lines[3].totals.defense, 577);
    shell.recomputeAllLines();
    EXPECT_EQ(shell.state.lines[0].totals.defense, 400);
    EXPECT_EQ(shell.state.lines[2].totals.defense, 370);
    EXPECT_EQ(shell.state.lines[3].totals.defense, 342);
}

} // namespace
