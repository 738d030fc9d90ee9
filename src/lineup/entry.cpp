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

// One missing part is enough to replace the whole entry, rating included. pressBench, replaceIn
// and replaceOut look for the editor's marker, so an unconverted place would not count as empty to
// them.
void toEditorMarker(PlayerEntry &e) {
    if (e.position.empty() || e.name.empty())
        e = editorEmpty();
}

} // namespace

void enterLineupScreen(GameShell &shell, int line) {
    const ScreenNames &names = namesOfLine(line);
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, names.number, {.guard = navBarGuard});
    shell.showMessage(kNotice);
    displayTaktikSiden(shell, line);

    for (const LineSwitch &sw : names.switches) {
        // The handler keeps its own copy of the target name for the later press.
        std::string target = sw.target;
        shell.bind(sw.button, sw.handler, [&shell, target] {
            // On a refusal the guard has already shown its message, and the screen stays.
            if (lineSwitchGuard(shell))
                shell.enter(target);
        });
    }

    // Clearing the name is enough to make isHolding false, so both guards let the user leave and
    // both fields can take a player.
    s.outField.name.clear();
    s.inField.name.clear();

    for (int slot = 1; slot <= 6; ++slot) {
        const ButtonName &b = names.slots[static_cast<std::size_t>(slot - 1)];
        shell.bind(b.button, b.handler, [&shell, line, slot] { pressSlot(shell, line, slot); });
    }
    for (int place = 1; place <= 5; ++place) {
        const ButtonName &b = names.bench[static_cast<std::size_t>(place - 1)];
        shell.bind(b.button, b.handler, [&shell, line, place] { pressBench(shell, line, place); });
    }
    shell.bind(names.replace.in.button, names.replace.in.handler, [&shell, line] { replaceIn(shell, line); });
    shell.bind(names.replace.out.button, names.replace.out.handler, [&shell, line] { replaceOut(shell, line); });

    // The goalkeeper is shared by the four lines and stored apart from their slots, so he is
    // converted separately. Of the lines, only the one on show is converted.
    toEditorMarker(s.goalKeeper);
    for (PlayerEntry &e : s.lines.at(static_cast<std::size_t>(line - 1)).slots)
        toEditorMarker(e);
    for (PlayerEntry &e : s.bench)
        toEditorMarker(e);
}

} // namespace rinkside::lineup
