// Club management: the Training camp screen, the transfer market (hub, Buy
// players, Sell players) and the arenas. Each file defines its screens.
#pragma once

namespace rinkside {
class GameShell;
}

namespace rinkside::management {

void defineTrainingCampScreen(GameShell &shell);
void defineMarketHub(GameShell &shell);
void defineBuyPlayersScreen(GameShell &shell);
void defineSellPlayersScreen(GameShell &shell);
void defineArenaScreens(GameShell &shell);

} // namespace rinkside::management
