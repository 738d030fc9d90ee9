/*
 * Gives each match screen its own four line buttons and the handler names they are bound to, and
 * finds that row by screen number. The rows hold spans into the name table rather than copies, so
 * both tables are constants that live as long as the program. The layout and the binding read the
 * same row, which keeps a button on show and its handler in step.
 */
#include "match/names.h"

#include <stdexcept>
#include <string>
#include <tuple>

#include "shell/screen_numbers.h"

namespace rinkside::match {

namespace {

// Button sets 1 to 9: the line buttons, then the handlers they are bound to.
// clang-format off
const char *const kLineNames[9][2][4] = {
    {{"line1_btn1", "line2_btn1", "line3_btn1", "line4_btn1"}, {"line1Btn1", "line2Btn1", "line3Btn1", "line4Btn1"}},
    {{"line1_btn2", "line2_btn2", "line3_btn2", "line4_btn2"}, {"line1Btn2", "line2Btn2", "line3Btn2", "line4Btn2"}},
    {{"line1_btn3", "line2_btn3", "line3_btn3", "line4_btn3"}, {"line1Btn3", "line2Btn3", "line3Btn3", "line4Btn3"}},
    {{"line1_btn4", "line2_btn4", "line3_btn4", "line4_btn4"}, {"line1Btn4", "line2Btn4", "line3Btn4", "line4Btn4"}},
    {{"line1_btn5", "line2_btn5", "line3_btn5", "line4_btn5"}, {"line1Btn5", "line2Btn5", "line3Btn5", "line4Btn5"}},
    {{"line1_btn6", "line2_btn6", "line3_btn6", "line4_btn6"}, {"line1Btn6", "line2Btn6", "line3Btn6", "line4Btn6"}},
    {{"line1_btn7", "line2_btn7", "line3_btn7", "line4_btn7"}, {"line1Btn7", "line2Btn7", "line3Btn7", "line4Btn7"}},
    {{"line1_btn8", "line2_btn8", "line3_btn8", "line4_btn8"}, {"line1Btn8", "line2Btn8", "line3Btn8", "line4Btn8"}},
    {{"line1_btn9", "line2_btn9", "line3_btn9", "line4_btn9"}, {"line1Btn9", "line2Btn9", "line3Btn9", "line4Btn9"}},
};
// clang-format on

// The nine match screens in strip order; a screen's button set is its row.
const std::array<MatchScreen, 9> kMatchScreens{{
    {kMatchStartScreen, kLineNames[0][0], kLineNames[0][1]},
    {kChancePhaseScreen, kLineNames[1][0], kLineNames[1][1]},
    {kPossessionPhaseScreen, kLineNames[2][0], kLineNames[2][1]},
    {kAttackPhaseScreen, kLineNames[3][0], kLineNames[3][1]},
    {kDefencePhaseScreen, kLineNames[4][0], kLineNames[4][1]},
    {kGoalScoredScreen, kLineNames[5][0], kLineNames[5][1]},
    {kGoalConcededScreen, kLineNames[6][0], kLineNames[6][1]},
    {kOwnMissScreen, kLineNames[7][0], kLineNames[7][1]},
    {kOpponentMissScreen, kLineNames[8][0], kLineNames[8][1]},
}};

// A row for each line of each side.
static_assert(kOwnMarkers.size() == std::tuple_size_v<decltype(GameState::lines)>);
static_assert(kOppMarkers.size() == std::tuple_size_v<decltype(Opponent::lines)>);
// The zone fields are read with the same index as the opponent's lines, so a table shorter than
// the lines would be read past its end.
static_assert(kOppLineFields.size() == std::tuple_size_v<decltype(Opponent::lines)>);

} // namespace

const std::array<MatchScreen, 9> &matchScreens() { return kMatchScreens; }

// Screen numbers are not row indexes, so the rows are searched in turn: Match start is 195 and
// sits in row 0.
const MatchScreen &matchScreen(int screen) {
    for (const MatchScreen &m : kMatchScreens)
        if (m.screen == screen)
            return m;
    // Callers use the returned reference without a check, so a number outside the table has to
    // stop here.
    throw std::logic_error("screen " + std::to_string(screen) + " is no match screen");
}

} // namespace rinkside::match
