// Team-and-tactic screens 1 to 4.
#include "shell/game_shell.h"
#include "shell/simple_screen.h"

namespace rinkside {

namespace {

const char *const kNotice = "Please, check-out the instructions, if you don`t know how to switch a players "
                            "position, or substitute players.";

// Nobody leaves while a player waits in the In-field or the Out-field.
bool lineupGuard(GameShell &shell) {
    if (!shell.state.inField.name.empty()) {
        shell.showMessage("Please remove player from the In-field");
        return false;
    }
    if (!shell.state.outField.name.empty()) {
        shell.showMessage("Please remove player from the Out-field");
        return false;
    }
    return true;
}

} // namespace

void installLineupScreens(GameShell &shell) {
    const int numbers[4] = {15, 17, 20, 23};
    for (int line = 1; line <= 4; ++line) {
        SimpleScreen s;
        s.number = numbers[line - 1];
        s.title = "Team and tactic - line " + std::to_string(line);
        s.bar = line == 1 ? navBar("1", kNavTeamandtactic) : navBar("1Line" + std::to_string(line));
        s.bar.guard = lineupGuard;
        s.notice = kNotice;
        defineSimpleScreen(shell, s);
    }
}

} // namespace rinkside
