// Entry routine of a Team-and-tactic screen, in its fixed order: notice,
// bar, page refresh, line switches, holding names, edit buttons, and last
// the conversion of the market's empty places into the editor's marker.
#include "lineup/editor.h"
#include "lineup/names.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"

namespace rinkside::lineup {

namespace {

const char *const kNotice = "Please, check-out the instructions, if you don`t know how to switch a players "
                            "position, or substitute players.";

NavBar lineupBar(const ScreenNames &names) {
    NavBar bar = navBar(names.navSuffix, names.ownNavButton ? kNavTeamandtactic : -1);
    bar.guard = navBarGuard;
    return bar;
}

void toEditorMarker(PlayerEntry &e) {
    if (e.position.empty() || e.name.empty())
        e = editorEmpty();
}

} // namespace

NavBar lineupNavBar(int line) { return lineupBar(namesOfLine(line)); }

void enterLineupScreen(GameShell &shell, int line) {
    const ScreenNames &names = namesOfLine(line);
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, lineupBar(names));
    shell.showMessage(kNotice);
    displayTaktikSiden(shell, line);

    for (const LineSwitch &sw : names.switches) {
        std::string target = sw.target;
        shell.bind(sw.button, sw.handler, [&shell, target] {
            if (lineSwitchGuard(shell))
                shell.enter(target);
        });
    }

    s.outField.name.clear();
    s.inField.name.clear();

    for (int slot = 1; slot <= 6; ++slot)
        shell.bind(slotButton(names, slot), slotHandler(names, slot),
                   [&shell, line, slot] { pressSlot(shell, line, slot); });
    for (int place = 1; place <= 5; ++place)
        shell.bind(benchButton(names, place), benchHandler(names, place),
                   [&shell, line, place] { pressBench(shell, line, place); });
    shell.bind(replaceInButton(names), replaceInHandler(names), [&shell, line] { replaceIn(shell, line); });
    shell.bind(replaceOutButton(names), replaceOutHandler(names), [&shell, line] { replaceOut(shell, line); });

    toEditorMarker(s.goalKeeper);
    for (PlayerEntry &e : s.lines.at(static_cast<std::size_t>(line - 1)).slots)
        toEditorMarker(e);
    for (PlayerEntry &e : s.bench)
        toEditorMarker(e);
}

} // namespace rinkside::lineup
