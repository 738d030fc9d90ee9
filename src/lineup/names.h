// Names where the Team-and-tactic screens meet the outside: screen numbers
// and labels, the Navigation bar suffixes, the line switches, and the
// buttons, handlers and display fields of each screen. The irregular names
// (the bar suffixes and the line switches) are spelled out per screen; the
// rest follow one pattern with the screen's suffix behind them.
#pragma once

#include <array>
#include <string>

namespace rinkside::lineup {

struct LineSwitch {
    const char *button;
    const char *handler;
    const char *target; // label of the other line's screen
};

struct ScreenNames {
    int number;
    const char *label;
    int line;              // 1 to 4
    const char *navSuffix; // suffix of the Navigation bar buttons and handlers
    bool ownNavButton;     // the team-and-tactic button is placed but not bound
    const char *suffix;    // suffix of the slot, bench and replace buttons and handlers
    std::array<LineSwitch, 3> switches;
};

// The four screens, index 0 = line 1.
const std::array<ScreenNames, 4> &screenNames();
const ScreenNames &namesOfLine(int line);
// The screen of a number, or nullptr when it is no Team-and-tactic screen.
const ScreenNames *namesOfScreen(int number);

// Slot K (1 to 6): `ud_btnK` bound to `as3udbtnK`, suffix behind.
std::string slotButton(const ScreenNames &s, int slot);
std::string slotHandler(const ScreenNames &s, int slot);
// Bench place K (1 to 5): `ind_btn12` ... `ind_btn16`, `as3indbtn12` ...
std::string benchButton(const ScreenNames &s, int place);
std::string benchHandler(const ScreenNames &s, int place);
std::string replaceInButton(const ScreenNames &s);
std::string replaceInHandler(const ScreenNames &s);
std::string replaceOutButton(const ScreenNames &s);
std::string replaceOutHandler(const ScreenNames &s);

// Display fields of the page refresh. The goalkeeper, bench and holding
// fields carry the same names on all four screens.
std::string slotPositionField(int line, int slot); // slot 1: goalKeeperPDisplay
std::string slotNameField(int line, int slot);     // slot 1: goalKeeperDisplay
std::string slotRatingField(int line, int slot);   // slot 1: goalKeeperToDisplay
std::string benchPositionField(int place);
std::string benchNameField(int place);
std::string benchRatingField(int place);
// defenseTotalLineNDisplay, neutralTotalLineNDisplay, attackTotalLineNDisplay, lineNTotalDisplay
std::array<std::string, 4> totalFields(int line);

} // namespace rinkside::lineup
