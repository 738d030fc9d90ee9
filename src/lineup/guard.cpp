// Nobody leaves a Team-and-tactic screen while a player waits in the
// In-field or the Out-field, so a player taken out always reaches the bench
// and a substitute always reaches the line he was taken for.
#include "lineup/editor.h"
#include "shell/game_shell.h"

namespace rinkside::lineup {

bool navBarGuard(GameShell &shell) {
    const GameState &s = shell.state;
    if (isHolding(s.inField)) {
        shell.showMessage("Please remove player from the In-field");
        return false;
    }
    if (isHolding(s.outField)) {
        shell.showMessage("Please remove player from the Out-field");
        return false;
    }
    return true;
}

bool lineSwitchGuard(GameShell &shell) {
    const GameState &s = shell.state;
    if (isHolding(s.outField)) {
        shell.showMessage("You need to move the player in your outbox to the substitute list before you can proceed.");
        return false;
    }
    if (isHolding(s.inField)) {
        shell.showMessage("You need to move the player in your inbox to the line up before you can proceed.");
        return false;
    }
    return true;
}

} // namespace rinkside::lineup
