/*
 * Spells out, screen by screen, the button names, handler names, display fields and screen labels
 * that the four Team-and-tactic screens use. Each family table has four rows in line order, and
 * kScreens joins row k of each of them by reference instead of copying it. The spellings follow no
 * single pattern ("tacticsLine2_btn" on screen 1, "tacticLine2s_btn" on screen 3,
 * "tacticLine2ss_btn" on screen 4), so a name has to be looked up, not built from a line number.
 * Callers reach a row through the whole table, by line or by screen number, and the tables are
 * constant throughout.
 */
#include "lineup/names.h"

#include <tuple>

#include "shell/screen_numbers.h"

namespace rinkside::lineup {

namespace {

// The family tables: one block per screen, index 0 = line 1.
// clang-format off

// The line switches of each screen, to the other three lines in line order.
const std::array<LineSwitch, 3> kSwitches[4] = {
    {{
        {"tacticsLine2_btn", "tacticsLine2Button", "L2"},
        {"tacticsLine3_btn", "tacticsLine3Button", "L3"},
        {"tacticsLine4_btn", "tacticsLine4Button", "L4"},
    }},
    {{
        {"tacticLine1_btn", "tacticLine1Button", "teamandtactic"},
        {"tacticLine3_btn", "tacticLine3Button", "L3"},
        {"tacticLine4_btn", "tacticLine4Button", "L4"},
    }},
    {{
        {"tacticLine1s_btn", "tacticLine1Buttons", "teamandtactic"},
        {"tacticLine2s_btn", "tacticLine2Buttons", "L2"},
        {"tacticLine4s_btn", "tacticLine4Buttons", "L4"},
    }},
    {{
        {"tacticLine1ss_btn", "tacticLine1Buttonss", "teamandtactic"},
        {"tacticLine2ss_btn", "tacticLine2Buttonss", "L2"},
        {"tacticLine3ss_btn", "tacticLine3Buttonss", "L3"},
    }},
};

// Slot buttons 1 to 6.
const std::array<std::array<ButtonName, 6>, 4> kSlots{{
    {{
        {"ud_btn1", "as3udbtn1"},
        {"ud_btn2", "as3udbtn2"},
        {"ud_btn3", "as3udbtn3"},
        {"ud_btn4", "as3udbtn4"},
        {"ud_btn5", "as3udbtn5"},
        {"ud_btn6", "as3udbtn6"},
    }},
    {{
        {"ud_btn1Line2", "as3udbtn1Line2"},
        {"ud_btn2Line2", "as3udbtn2Line2"},
        {"ud_btn3Line2", "as3udbtn3Line2"},
        {"ud_btn4Line2", "as3udbtn4Line2"},
        {"ud_btn5Line2", "as3udbtn5Line2"},
        {"ud_btn6Line2", "as3udbtn6Line2"},
    }},
    {{
        {"ud_btn1Line3", "as3udbtn1Line3"},
        {"ud_btn2Line3", "as3udbtn2Line3"},
        {"ud_btn3Line3", "as3udbtn3Line3"},
        {"ud_btn4Line3", "as3udbtn4Line3"},
        {"ud_btn5Line3", "as3udbtn5Line3"},
        {"ud_btn6Line3", "as3udbtn6Line3"},
    }},
    {{
        {"ud_btn1Line4", "as3udbtn1Line4"},
        {"ud_btn2Line4", "as3udbtn2Line4"},
        {"ud_btn3Line4", "as3udbtn3Line4"},
        {"ud_btn4Line4", "as3udbtn4Line4"},
        {"ud_btn5Line4", "as3udbtn5Line4"},
        {"ud_btn6Line4", "as3udbtn6Line4"},
    }},
}};

// The bench buttons of places 1 to 5.
const std::array<std::array<ButtonName, 5>, 4> kBench{{
    {{
        {"ind_btn12", "as3indbtn12"},
        {"ind_btn13", "as3indbtn13"},
        {"ind_btn14", "as3indbtn14"},
        {"ind_btn15", "as3indbtn15"},
        {"ind_btn16", "as3indbtn16"},
    }},
    {{
        {"ind_btn12Line2", "as3indbtn12Line2"},
        {"ind_btn13Line2", "as3indbtn13Line2"},
        {"ind_btn14Line2", "as3indbtn14Line2"},
        {"ind_btn15Line2", "as3indbtn15Line2"},
        {"ind_btn16Line2", "as3indbtn16Line2"},
    }},
    {{
        {"ind_btn12Line3", "as3indbtn12Line3"},
        {"ind_btn13Line3", "as3indbtn13Line3"},
        {"ind_btn14Line3", "as3indbtn14Line3"},
        {"ind_btn15Line3", "as3indbtn15Line3"},
        {"ind_btn16Line3", "as3indbtn16Line3"},
    }},
    {{
        {"ind_btn12Line4", "as3indbtn12Line4"},
        {"ind_btn13Line4", "as3indbtn13Line4"},
        {"ind_btn14Line4", "as3indbtn14Line4"},
        {"ind_btn15Line4", "as3indbtn15Line4"},
        {"ind_btn16Line4", "as3indbtn16Line4"},
    }},
}};

// The replace-in and replace-out buttons.
const std::array<ReplaceButtons, 4> kReplace{{
    {{"replacein_btn", "as3replaceinbtn"}, {"replaceout_btn", "as3replaceoutbtn"}},
    {{"replacein_btnLine2", "as3replaceinbtnLine2"}, {"replaceout_btnLine2", "as3replaceoutbtnLine2"}},
    {{"replacein_btnLine3", "as3replaceinbtnLine3"}, {"replaceout_btnLine3", "as3replaceoutbtnLine3"}},
    {{"replacein_btnLine4", "as3replaceinbtnLine4"}, {"replaceout_btnLine4", "as3replaceoutbtnLine4"}},
}};

// The fields of slots 1 to 6. Slot 1 is the shared goalkeeper: the same
// fields on all four screens.
const std::array<std::array<EntryFields, 6>, 4> kSlotFields{{
    {{
        {"goalKeeperPDisplay", "goalKeeperDisplay", "goalKeeperToDisplay"},
        {"p2Line1Display", "spiller2Line1Display", "to2Line1Display"},
        {"p3Line1Display", "spiller3Line1Display", "to3Line1Display"},
        {"p4Line1Display", "spiller4Line1Display", "to4Line1Display"},
        {"p5Line1Display", "spiller5Line1Display", "to5Line1Display"},
        {"p6Line1Display", "spiller6Line1Display", "to6Line1Display"},
    }},
    {{
        {"goalKeeperPDisplay", "goalKeeperDisplay", "goalKeeperToDisplay"},
        {"p2Line2Display", "spiller2Line2Display", "to2Line2Display"},
        {"p3Line2Display", "spiller3Line2Display", "to3Line2Display"},
        {"p4Line2Display", "spiller4Line2Display", "to4Line2Display"},
        {"p5Line2Display", "spiller5Line2Display", "to5Line2Display"},
        {"p6Line2Display", "spiller6Line2Display", "to6Line2Display"},
    }},
    {{
        {"goalKeeperPDisplay", "goalKeeperDisplay", "goalKeeperToDisplay"},
        {"p2Line3Display", "spiller2Line3Display", "to2Line3Display"},
        {"p3Line3Display", "spiller3Line3Display", "to3Line3Display"},
        {"p4Line3Display", "spiller4Line3Display", "to4Line3Display"},
        {"p5Line3Display", "spiller5Line3Display", "to5Line3Display"},
        {"p6Line3Display", "spiller6Line3Display", "to6Line3Display"},
    }},
    {{
        {"goalKeeperPDisplay", "goalKeeperDisplay", "goalKeeperToDisplay"},
        {"p2Line4Display", "spiller2Line4Display", "to2Line4Display"},
        {"p3Line4Display", "spiller3Line4Display", "to3Line4Display"},
        {"p4Line4Display", "spiller4Line4Display", "to4Line4Display"},
        {"p5Line4Display", "spiller5Line4Display", "to5Line4Display"},
        {"p6Line4Display", "spiller6Line4Display", "to6Line4Display"},
    }},
}};

// clang-format on

const std::array<ScreenNames, 4> kScreens{{
    {kLineup1Screen, "teamandtactic", 1, kSwitches[0], kSlots[0], kBench[0], kReplace[0], kSlotFields[0]},
    {kLineup2Screen, "L2", 2, kSwitches[1], kSlots[1], kBench[1], kReplace[1], kSlotFields[1]},
    {kLineup3Screen, "L3", 3, kSwitches[2], kSlots[2], kBench[2], kReplace[2], kSlotFields[2]},
    {kLineup4Screen, "L4", 4, kSwitches[3], kSlots[3], kBench[3], kReplace[3], kSlotFields[3]},
}};

// Slot 1 is the shared goalkeeper, slots 2 to 6 the line's own.
static_assert(std::tuple_size_v<decltype(kSlots)::value_type> == std::tuple_size_v<decltype(OwnLine::slots)> + 1);
// The bench belongs to the game state as a whole, not to one line, so its places compare one to
// one with the buttons, with no goalkeeper to add. A bench that changes size without matching
// names here stops the build instead of leaving a place without a button.
static_assert(std::tuple_size_v<decltype(kBench)::value_type> == std::tuple_size_v<decltype(GameState::bench)>);
// Both this table and GameState::lines are indexed with line - 1, so they must have the same
// length. Only the count is checked: that row k carries line k + 1 and the family rows of index k
// is kept by hand in the table above.
static_assert(kScreens.size() == std::tuple_size_v<decltype(GameState::lines)>);

} // namespace

// Hands out the table itself and not a copy, in line order. installLineupScreens walks it to
// define one screen per row.
const std::array<ScreenNames, 4> &screenNames() { return kScreens; }

const ScreenNames &namesOfLine(int line) { return kScreens.at(static_cast<std::size_t>(line - 1)); }

// Compares the number with each row in turn, so the screen numbers need not be consecutive or
// sorted. The result points into the constant table: the caller must not delete it and has to test
// it for nullptr before use.
const ScreenNames *namesOfScreen(int number) {
    // The loop variable has to stay a reference. With a copy, the address returned below would
    // point at a local that is gone once the function returns.
    for (const auto &s : kScreens)
        if (s.number == number)
            return &s;
    // A number that matches no row is an ordinary answer here, unlike in namesOfLine, where a line
    // out of range throws.
    return nullptr;
}

} // namespace rinkside::lineup
