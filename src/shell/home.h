// The Home screen and its mood and money pictures.
#pragma once

namespace rinkside {

class GameShell;

// The mood picture for a manager mood (M1_mc best ... M7_mc worst).
const char *moodPicture(double mood);
// The money picture for an amount (M11_mc most ... M77_mc least).
const char *moneyPicture(double money);

void defineHomeScreen(GameShell &shell);

} // namespace rinkside
