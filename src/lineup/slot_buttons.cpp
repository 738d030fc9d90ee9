// The six slot buttons of a screen share one selection with the other three
// screens: a slot number, not a slot of one line. The first press selects,
// a press on another slot exchanges the two, a second press on the selected
// number takes that slot's player out into the Out-field.
#include <utility>

#include "lineup/editor.h"
#include "lineup/names.h"
#include "shell/game_shell.h"

namespace rinkside::lineup {

namespace {

const char *const kSelected = "alpha50";
const char *const kEmptySlot = "This position is empty, please choose a non-empty position";
const char *const kOutFieldTaken = "There is already a player in the Out-field.";

std::string &flag(GameState &s, int slot) { return s.slotSelection.at(static_cast<std::size_t>(slot - 1)); }

// The selection cue of slot K's button on this screen: half opacity and
// the selected look, or neither.
void showSelected(GameShell &shell, const ScreenNames &names, int slot, bool selected) {
    const char *button = names.slots[static_cast<std::size_t>(slot - 1)].button;
    shell.display.setAlpha(button, selected ? 0.5 : 1.0);
    shell.display.setState(button, kSelectedLook, selected);
}

void deselect(GameShell &shell, const ScreenNames &names, int slot) {
    showSelected(shell, names, slot, false);
    flag(shell.state, slot).clear();
}

} // namespace

void pressSlot(GameShell &shell, int line, int slot) {
    GameState &s = shell.state;
    const ScreenNames &names = namesOfLine(line);
    s.club.dyntxterror.clear();

    bool anySelected = false;
    for (const std::string &f : s.slotSelection)
        anySelected |= f == kSelected;

    if (!anySelected) {
        showSelected(shell, names, slot, true);
        flag(s, slot) = kSelected;
    } else if (flag(s, slot) != kSelected) {
        int selected = 1;
        while (selected == slot || flag(s, selected) != kSelected)
            ++selected;
        std::swap(slotOf(s, line, slot), slotOf(s, line, selected));
        shell.alletaktikker(line);
        deselect(shell, names, selected);
    } else if (isEditorEmpty(slotOf(s, line, slot))) {
        shell.showMessage(kEmptySlot);
        deselect(shell, names, slot);
    } else if (isHolding(s.outField)) {
        shell.showMessage(kOutFieldTaken);
    } else {
        s.outField = slotOf(s, line, slot);
        slotOf(s, line, slot) = editorEmpty();
        shell.alletaktikker(line);
        deselect(shell, names, slot);
    }
    displayTaktikSiden(shell, line);
}

} // namespace rinkside::lineup
