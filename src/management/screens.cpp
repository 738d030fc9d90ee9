// Training camp, the transfer market and the arenas.
#include "management/management.h"
#include "shell/game_shell.h"

namespace rinkside {

void installManagementScreens(GameShell &shell) {
    management::defineTrainingCampScreen(shell);
    management::defineMarketHub(shell);
    management::defineBuyPlayersScreen(shell);
    management::defineSellPlayersScreen(shell);
    management::defineArenaScreens(shell);
}

} // namespace rinkside
