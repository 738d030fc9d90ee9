// Start-up (screen 1) and New game (screen 2).
#pragma once

namespace rinkside {

class GameShell;

void defineStartScreens(GameShell &shell);

} // namespace rinkside
