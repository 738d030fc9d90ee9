// Names where the Team-and-tactic screens meet the outside: screen numbers
// and labels, the line switches, and the buttons, handlers and display
// fields of each screen, every one spelled out in the screen's row of the
// table in names.cpp. The Navigation bar of each screen is its row of the
// bar table (shell/nav_bar.cpp); the bench and totals fields are shared
// with other screens (shell/shared_fields.h).
#pragma once

#include <array>

#include "shell/shared_fields.h"

namespace rinkside::lineup {

struct LineSwitch {
    const char *button;
    const char *handler;
    const char *target; // label of the other line's screen
};

struct ButtonName {
    const char *button;
    const char *handler;
};

struct ReplaceButtons {
    ButtonName in;  // replacein_btn: the In-field player into the line
    ButtonName out; // replaceout_btn: the Out-field player onto the bench
};

// One screen: its number, label and line, and its rows of the family
// tables in names.cpp, each name spelled out there.
struct ScreenNames {
    int number;
    const char *label;
    int line; // 1 to 4
    const std::array<LineSwitch, 3> &switches;
    const std::array<ButtonName, 6> &slots; // slot buttons 1 to 6 (ud_btnK, as3udbtnK)
    const std::array<ButtonName, 5> &bench; // bench places 1 to 5 (ind_btn12 ... ind_btn16)
    const ReplaceButtons &replace;
    const std::array<EntryFields, 6> &slotFields; // slot 1: the shared goalkeeper's fields
};

// The four screens, index 0 = line 1.
const std::array<ScreenNames, 4> &screenNames();
const ScreenNames &namesOfLine(int line);
// The screen of a number, or nullptr when it is no Team-and-tactic screen.
const ScreenNames *namesOfScreen(int number);

// The In-field and the Out-field: the same fields on all four screens.
inline constexpr EntryFields kInFieldFields{"indpDisplay", "indnameDisplay", "indtoDisplay"};
inline constexpr EntryFields kOutFieldFields{"udpDisplay", "udnameDisplay", "udtoDisplay"};

} // namespace rinkside::lineup
