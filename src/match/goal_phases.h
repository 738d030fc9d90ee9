// The four goal and miss phases: clip choice, goal counters, name pick and
// highlight texts.
#pragma once

#include <array>

#include "match/match.h"

namespace rinkside::match {

// One phase's clip list with its draw width and fallback.
struct ClipChoice {
    std::array<Clip, 3> clips; // movieArray1 ... movieArray4Lost, in order
    int width;                 // K: each test draws floor(r x K)
    Clip fallback;
};

// Up to three draws: test k (0, 1, 2) picks clip k when its own fresh index
// is k; when none does, the fallback plays.
Clip chooseClip(GameShell &shell, const ClipChoice &choice);

// The FirstLineSnapshot slot named by a pick of 0 to 115: 1 (spiller2) for
// 110 to 115, down to 5 (spiller6) for 0 to 37.
int namePickSlot(double pick);

} // namespace rinkside::match
