// The Navigation bar: eight buttons down the left edge that lead to the
// eight main screens, on 30 screens. Every bar is one row of the table in
// nav_bar.cpp, which spells out each button name (`playdollar_btn42`); the
// layout of a bar and its bindings are both built from that row. A button's
// handler is named like the button without "_btn" (`playdollar42`).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/layout.h"

namespace rinkside {

class GameShell;

// The positions of a bar, top to bottom.
enum NavTarget : int {
    kNavHome = 0,
    kNavPlaycup,
    kNavPlaydollar,
    kNavTeamandtactic,
    kNavTrainingcamp,
    kNavSellandbuyplayers,
    kNavStadium,
    kNavInstructions,
    kNavCount
};
inline constexpr int kNoOwnButton = -1;

// The label of the screen each position enters; it also begins the names
// of the position's buttons and handlers.
const std::array<const char *, kNavCount> &navTargetWords();

// What a bar does besides entering its target. The line-up guard runs first
// and may refuse; the step before leaving runs once the press may leave.
enum class NavExtra {
    None,
    LineupGuard,        // the Team-and-tactic screens: nobody leaves while a player is held
    RemoveArenaPicture, // Stadium and Sell arena: the arena picture goes
    StopDollarBill,     // Result screen: the bill's frame steps stop, bill and fire go
};

// The word of the cup lock's message before the cup round.
inline constexpr const char *kPlayoffWord = " in the playoff ";
inline constexpr const char *kCupWord = " in the cup ";

struct NavBarRow {
    int screen;
    int own; // the screen's own button (a NavTarget): placed, never bound
    NavExtra extra;
    const char *cupWord;
    std::array<const char *, kNavCount> buttons; // in NavTarget order
};

// Every bar, in strip order.
const std::array<NavBarRow, 30> &navBars();
// The bar of a screen; nullptr when the screen carries none.
const NavBarRow *navBarOf(int screen);
// The handler name of a bar button: the button's name without "_btn".
std::string navHandlerOf(const char *button);

// The code of the bar's extra step, from the screen's entry routine: the
// guard for NavExtra::LineupGuard, beforeLeave for the other two.
struct NavHooks {
    std::function<bool(GameShell &)> guard = {}; // returning false refuses (it shows its own message)
    std::function<void(GameShell &)> beforeLeave = {};
};

// Places the bar's eight buttons down the left edge of a layout.
void addNavBarControls(platform::ScreenLayout &layout, const NavBarRow &row);
// Binds the bar of `screen` (all buttons but the own one). The hooks must
// be those the row's extra step asks for.
void bindNavBar(GameShell &shell, int screen, NavHooks hooks = {});

// The cup lock: while a cup run is on it shows its message and returns false.
bool cupLockAllows(GameShell &shell, const char *cupWord = kPlayoffWord);

} // namespace rinkside
