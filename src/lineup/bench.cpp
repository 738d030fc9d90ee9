// The bench buttons and the two replace buttons move players between the
// bench and the line on show through the In-field (bench to line) and the
// Out-field (line to bench). Each move copies the whole entry and leaves
// the source's empty marker in the same press.
#include "lineup/editor.h"
#include "shell/game_shell.h"

namespace rinkside::lineup {

namespace {

const char *const kEmptyPlace = "This position is empty, please choose a non-empty position";
const char *const kInFieldTaken = "There is already a player inside the In-field";
const char *const kNoRoom = "There is no room for ";
const char *const kInFieldEmpty = "Please, place a player inside the In-field";
const char *const kOutFieldEmpty = "Please, place a player inside the Out-field";

} // namespace

void pressBench(GameShell &shell, int line, int place) {
    GameState &s = shell.state;
    s.club.dyntxterror.clear();
    PlayerEntry &sub = s.bench.at(static_cast<std::size_t>(place - 1));
    if (isEditorEmpty(sub)) {
        shell.showMessage(kEmptyPlace);
    } else if (isHolding(s.inField)) {
        shell.showMessage(kInFieldTaken);
    } else {
        s.inField = sub;
        sub = editorEmpty();
    }
    displayTaktikSiden(shell, line);
}

void replaceIn(GameShell &shell, int line) {
    GameState &s = shell.state;
    s.club.dyntxterror.clear();
    int target = 0;
    for (int slot = 1; slot <= 6 && target == 0; ++slot)
        if (isEditorEmpty(slotOf(s, line, slot)))
            target = slot;
    if (target == 0) {
        shell.showMessage(kNoRoom + s.inField.name);
    } else if (!isHolding(s.inField)) {
        shell.showMessage(kInFieldEmpty);
    } else {
        slotOf(s, line, target) = s.inField;
        s.inField = marketEmpty();
        shell.alletaktikker(line);
    }
    displayTaktikSiden(shell, line);
}

void replaceOut(GameShell &shell, int line) {
    GameState &s = shell.state;
    s.club.dyntxterror.clear();
    PlayerEntry *target = nullptr;
    for (PlayerEntry &place : s.bench)
        if (isEditorEmpty(place)) {
            target = &place;
            break;
        }
    if (target == nullptr) {
        shell.showMessage(kNoRoom + s.outField.name);
    } else if (!isHolding(s.outField)) {
        shell.showMessage(kOutFieldEmpty);
    } else {
        *target = s.outField;
        s.outField = marketEmpty();
    }
    displayTaktikSiden(shell, line);
}

} // namespace rinkside::lineup
