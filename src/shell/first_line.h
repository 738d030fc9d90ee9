// Line 1 as the play screens take it before a match: its zone totals become
// the own on-ice totals, and the goalkeeper's and line 1's names the
// snapshot that highlight texts and comments name.
#pragma once

#include "shell/records.h"

namespace rinkside {

inline void takeFirstLine(GameState &s) {
    s.onIce.defenseTotal = s.lines[0].totals.defense;
    s.onIce.midfieldTotal = s.lines[0].totals.midfield;
    s.onIce.attackTotal = s.lines[0].totals.attack;
    s.spiller[0] = s.goalKeeper.name;
    for (std::size_t i = 0; i < 5; ++i)
        s.spiller[i + 1] = s.lines[0].slots[i].name;
}

} // namespace rinkside
