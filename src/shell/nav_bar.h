// The Navigation bar: eight buttons to the eight main screens, named after
// their target and the screen's suffix (`playdollar_btn42` runs
// `playdollar42`), and the cup lock on the play-dollar button.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/layout.h"

namespace rinkside {

class GameShell;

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

// The target word of each position: it begins the button's and the
// handler's name and is the label the handler enters.
const std::array<const char *, kNavCount> &navTargetWords();

struct NavBar {
    std::array<std::string, kNavCount> suffix; // per button; all alike but on screen 10
    int own = -1;                              // the screen's own button: placed, never bound
    std::string cupWord = " in the playoff ";
    // Runs first on every press; returning false refuses (it has shown its
    // own message). The Line-up editor's guard.
    std::function<bool(GameShell &)> guard;
    // Runs once the press may leave, right before the target is entered.
    std::function<void(GameShell &)> beforeLeave;

    std::string buttonName(int target) const;
    std::string handlerName(int target) const;
};

NavBar navBar(const std::string &suffix, int own = -1);

// Binds the bar's buttons (all but the own one).
void bindNavBar(GameShell &shell, const NavBar &bar);
// Places the bar's eight buttons down the left edge of a layout.
void addNavBarControls(platform::ScreenLayout &layout, const NavBar &bar);

// The cup lock: while a cup run is on it shows its message and returns false.
bool cupLockAllows(GameShell &shell, const std::string &cupWord = " in the playoff ");

} // namespace rinkside
