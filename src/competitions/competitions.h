// The screens of betting, the cup and the Result screen, one definer each,
// and the routines they share.
#pragma once

#include <string>

#include "platform/layout.h"

namespace rinkside {

class GameShell;

void definePlayDollarScreen(GameShell &shell);
void definePlayCupScreen(GameShell &shell);
void defineCupEndScreens(GameShell &shell);
void defineResultScreen(GameShell &shell);
void registerCompetitionClipArt();

// The score across the top of the Result, Cup trophy and Game over
// screens: both clubs' names and the two goal counters. `height` is the
// panel's; the counters use `scoreFont`.
void addScoreBoard(platform::ScreenLayout &l, int top, int height, int scoreFont);

// The cup judgment after a cup match (cupDisplaySidenValues).
void cupDisplaySidenValues(GameShell &shell);

// One tick of the crowd fade-out (soundFadeOut).
void soundFadeOut(GameShell &shell);

// The after-match reset (nulstilVariablerne): clears the per-match offers
// and the camp bonus, then recomputes all four lines.
void nulstilVariablerne(GameShell &shell);

} // namespace rinkside
