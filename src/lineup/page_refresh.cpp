#include "lineup/editor.h"
#include "lineup/names.h"
#include "shell/game_shell.h"

namespace rinkside::lineup {

PlayerEntry &slotOf(GameState &state, int line, int slot) {
    if (slot == 1)
        return state.goalKeeper;
    return state.lines.at(static_cast<std::size_t>(line - 1)).slots.at(static_cast<std::size_t>(slot - 2));
}

const PlayerEntry &slotOf(const GameState &state, int line, int slot) {
    if (slot == 1)
        return state.goalKeeper;
    return state.lines.at(static_cast<std::size_t>(line - 1)).slots.at(static_cast<std::size_t>(slot - 2));
}

void displayTaktikSiden(GameShell &shell, int line) {
    const GameState &s = shell.state;
    for (int slot = 1; slot <= 6; ++slot) {
        const PlayerEntry &e = slotOf(s, line, slot);
        shell.writeField(slotPositionField(line, slot), e.position);
        shell.writeField(slotNameField(line, slot), e.name);
        shell.writeNumber(slotRatingField(line, slot), e.rating);
    }
    const ZoneTotals &t = s.lines.at(static_cast<std::size_t>(line - 1)).totals;
    const auto totals = totalFields(line);
    shell.writeNumber(totals[0], t.defense);
    shell.writeNumber(totals[1], t.midfield);
    shell.writeNumber(totals[2], t.attack);
    shell.writeNumber(totals[3], t.total);
    for (int place = 1; place <= 5; ++place) {
        const PlayerEntry &e = s.bench.at(static_cast<std::size_t>(place - 1));
        shell.writeField(benchPositionField(place), e.position);
        shell.writeField(benchNameField(place), e.name);
        shell.writeNumber(benchRatingField(place), e.rating);
    }
    shell.writeField("indpDisplay", s.inField.position);
    shell.writeField("indnameDisplay", s.inField.name);
    shell.writeNumber("indtoDisplay", s.inField.rating);
    shell.writeField("udpDisplay", s.outField.position);
    shell.writeField("udnameDisplay", s.outField.name);
    shell.writeNumber("udtoDisplay", s.outField.rating);
}

} // namespace rinkside::lineup
