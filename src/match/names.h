// Names where the match screens meet the outside: the line buttons of the
// nine match screens (each screen carries its own set), the line markers
// and the opponent's zone fields, every one spelled out in a table of
// names.cpp or here. Index 0 is line 1. The club's zone fields are the
// shared line totals (shell/shared_fields.h).
#pragma once

#include <array>
#include <span>

#include "shell/shared_fields.h"

namespace rinkside::match {

// One match screen and its line buttons (line1_btnS ... line4_btnS, bound
// to line1BtnS ... line4BtnS): set S is the screen's place among the nine,
// 1 on Match start to 9 on the Opponent miss phase.
struct MatchScreen {
    int screen;
    std::span<const char *const, 4> lineButtons;
    std::span<const char *const, 4> lineHandlers;
};
const std::array<MatchScreen, 9> &matchScreens();
// The row of a match screen; throws std::logic_error for any other number.
const MatchScreen &matchScreen(int screen);

// The line markers of both sides.
inline constexpr std::array<const char *, 4> kOwnMarkers{"line1_mc", "line2_mc", "line3_mc", "line4_mc"};
inline constexpr std::array<const char *, 4> kOppMarkers{"line1opp_mc", "line2opp_mc", "line3opp_mc", "line4opp_mc"};

// The opponent's four lines, three zones each.
inline constexpr std::array<ZoneFields, 4> kOppLineFields{{
    {"defenseTotalLine1OppDisplay", "neutralTotalLine1OppDisplay", "attackTotalLine1OppDisplay"},
    {"defenseTotalLine2OppDisplay", "neutralTotalLine2OppDisplay", "attackTotalLine2OppDisplay"},
    {"defenseTotalLine3OppDisplay", "neutralTotalLine3OppDisplay", "attackTotalLine3OppDisplay"},
    {"defenseTotalLine4OppDisplay", "neutralTotalLine4OppDisplay", "attackTotalLine4OppDisplay"},
}};

} // namespace rinkside::match
