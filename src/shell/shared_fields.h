// Display fields that several screens carry under one name, so a value
// written on one screen reads the same on the next. Each family is one
// table; index 0 is line 1 or bench place 1.
#pragma once

#include <array>
#include <tuple>

#include "shell/records.h"

namespace rinkside {

class GameShell;

// The fields of one line's zone totals. `total` is nullptr where a side
// shows three zones only.
struct ZoneFields {
    const char *defense;
    const char *midfield;
    const char *attack;
    const char *total = nullptr;
};

// The club's four lines: Home, Training camp, Play cup (three zones), the
// Team-and-tactic screens and the match screens (three zones).
inline constexpr std::array<ZoneFields, 4> kLineTotalFields{{
    {"defenseTotalLine1Display", "neutralTotalLine1Display", "attackTotalLine1Display", "line1TotalDisplay"},
    {"defenseTotalLine2Display", "neutralTotalLine2Display", "attackTotalLine2Display", "line2TotalDisplay"},
    {"defenseTotalLine3Display", "neutralTotalLine3Display", "attackTotalLine3Display", "line3TotalDisplay"},
    {"defenseTotalLine4Display", "neutralTotalLine4Display", "attackTotalLine4Display", "line4TotalDisplay"},
}};

// The fields of one player entry.
struct EntryFields {
    const char *position;
    const char *name;
    const char *rating;
};

// The five bench places: the Team-and-tactic screens and Sell players.
inline constexpr std::array<EntryFields, 5> kBenchFields{{
    {"psub1Display", "subName1Display", "tosub1Display"},
    {"psub2Display", "subName2Display", "tosub2Display"},
    {"psub3Display", "subName3Display", "tosub3Display"},
    {"psub4Display", "subName4Display", "tosub4Display"},
    {"psub5Display", "subName5Display", "tosub5Display"},
}};

static_assert(kLineTotalFields.size() == std::tuple_size_v<decltype(GameState::lines)>);
static_assert(kBenchFields.size() == std::tuple_size_v<decltype(GameState::bench)>);

// Writes the zones (and the total, where the fields have one). A field the
// screen on show does not carry takes nothing.
void writeZones(GameShell &shell, const ZoneFields &fields, const ZoneTotals &totals);
// Line N's (1 to 4) totals as they stand, into kLineTotalFields.
void writeLineTotals(GameShell &shell, int line);
// All four lines' totals.
void writeAllLineTotals(GameShell &shell);
void writeEntry(GameShell &shell, const EntryFields &fields, const PlayerEntry &entry);

} // namespace rinkside
