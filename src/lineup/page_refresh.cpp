/*
 * Finds the player entry behind a line and slot number, and redraws a Team-and-tactic screen from
 * the game state. Slot 1 leads to the one shared goalkeeper whatever the line. pressSlot changes
 * entries through slotOf and then calls displayTaktikSiden, which only reads the state.
 */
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

bool isOffPosition(const PlayerEntry &e, int slot) {
    // An empty entry, by either test, does not count as off position.
    return !isEditorEmpty(e) && !isMarketEmpty(e) &&
           e.position != kExpectedPositions.at(static_cast<std::size_t>(slot - 1));
}

void displayTaktikSiden(GameShell &shell, int line) {
    const GameState &s = shell.state;
    const ScreenNames &names = namesOfLine(line);
    for (int slot = 1; slot <= 6; ++slot) {
        const EntryFields &f = names.slotFields[static_cast<std::size_t>(slot - 1)];
        const PlayerEntry &e = slotOf(s, line, slot);
        writeEntry(shell, f, e);
        // Set on each redraw, true or false, so an old mark goes away when the slot's player
        // changes.
        shell.display.setState(f.position, kOffPositionLook, isOffPosition(e, slot));
    }
    writeLineTotals(shell, line);
    for (std::size_t place = 0; place < s.bench.size(); ++place)
        writeEntry(shell, kBenchFields[place], s.bench[place]);
    writeEntry(shell, kInFieldFields, s.inField);
    writeEntry(shell, kOutFieldFields, s.outField);
}

} // namespace rinkside::lineup
