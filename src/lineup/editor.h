// The Line-up editor: the four Team-and-tactic screens, one per line. Each
// shows its line (the shared goalkeeper as slot 1, the line's slots 2 to 6
// and its totals), the bench, the In-field and the Out-field.
#pragma once

#include "platform/layout.h"
#include "shell/records.h"

namespace rinkside {
class GameShell;
}

namespace rinkside::lineup {

// How the rows show what the rules leave to the eye: the selected slot's
// row (besides the half opacity the rules give it), and a player whose
// letter is not his slot's, on his position field.
inline constexpr const char *kSelectedLook = "selected";
inline constexpr const char *kOffPositionLook = "offPosition";

// Slot 1 is the goalkeeper that all four lines share; slots 2 to 6 are the
// line's own.
PlayerEntry &slotOf(GameState &state, int line, int slot);
const PlayerEntry &slotOf(const GameState &state, int line, int slot);

// The In-field or the Out-field holds a player: its name is not empty.
inline bool isHolding(const PlayerEntry &e) { return !isMarketEmpty(e); }

// A player, not an empty place, whose letter is not the one slot K expects.
bool isOffPosition(const PlayerEntry &e, int slot);

// Page refresh of line N: every display field of the screen, from the
// values as they stand. Computes nothing, leaves the message line alone.
void displayTaktikSiden(GameShell &shell, int line);

// Slot button K of line N's screen: select, exchange with the selected
// slot, or take the selected slot's player out into the Out-field.
void pressSlot(GameShell &shell, int line, int slot);
// Bench button of place K: the substitute goes into the In-field.
void pressBench(GameShell &shell, int line, int place);
// The In-field player goes into the first empty slot of line N.
void replaceIn(GameShell &shell, int line);
// The Out-field player goes onto the first empty bench place.
void replaceOut(GameShell &shell, int line);

// Line-up guard: nobody leaves while a player is held. The Navigation bar
// form tests the In-field first, the line-switch form the Out-field first.
bool navBarGuard(GameShell &shell);
bool lineSwitchGuard(GameShell &shell);

// Entry routine of line N's screen.
void enterLineupScreen(GameShell &shell, int line);
platform::ScreenLayout lineupLayout(int line);

} // namespace rinkside::lineup
