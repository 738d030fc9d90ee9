// Line-strength rules: a line's zone totals from its six slots, the expected
// position letters and the training-camp bonus.
//
//   slot 1 (goalkeeper, "G")  counts in defense
//   slots 2, 3 ("D")          count in defense and midfield
//   slots 4 ("L"), 5 ("R")    count in midfield and attack
//   slot 6 ("C")              counts in attack
//
// A slot whose letter is not exactly the expected one costs 25 in every zone
// it counts in. Nothing is clamped.
#include "shell/game_shell.h"

namespace rinkside {

namespace {

constexpr double kOutOfPosition = 25;

} // namespace

void GameShell::alletaktikker(int line) {
    if (line < 1 || line > 4)
        return;
    OwnLine &l = state.lines[static_cast<std::size_t>(line - 1)];
    const CampBonus &bonus = state.campBonus;

    auto entry = [&](int slot) -> const PlayerEntry & {
        return slot == 1 ? state.goalKeeper : l.slots[static_cast<std::size_t>(slot - 2)];
    };
    for (int slot = 1; slot <= 6; ++slot)
        l.tem[static_cast<std::size_t>(slot - 1)] =
            entry(slot).position == kExpectedPositions[static_cast<std::size_t>(slot - 1)] ? 0 : kOutOfPosition;

    auto rating = [&](int slot) { return entry(slot).rating; };
    auto tem = [&](int slot) { return l.tem[static_cast<std::size_t>(slot - 1)]; };

    l.totals.defense = rating(1) + rating(2) + rating(3) + bonus.trainingcampdefense - tem(1) - tem(2) - tem(3);
    l.totals.midfield =
        rating(2) + rating(3) + rating(4) + rating(5) + bonus.trainingcampmidfield - tem(2) - tem(3) - tem(4) - tem(5);
    l.totals.attack = rating(4) + rating(5) + rating(6) + bonus.trainingcampattack - tem(4) - tem(5) - tem(6);
    l.totals.total = l.totals.defense + l.totals.midfield + l.totals.attack;
}

void GameShell::recomputeAllLines() {
    for (int line = 1; line <= 4; ++line)
        alletaktikker(line);
}

} // namespace rinkside
