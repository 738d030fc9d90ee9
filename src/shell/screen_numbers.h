// The numbers of the 44 screens of the strip, each named once. The strip
// itself (labels and names for people) is screenTable() in game_shell.cpp;
// code that enters or defines a screen by number uses these names.
#pragma once

namespace rinkside {

inline constexpr int kStartUpScreen = 1;
inline constexpr int kNewGameScreen = 2;
inline constexpr int kHomeScreen = 5;
inline constexpr int kImportantInstructionsScreen = 10;
// The Team-and-tactic screens, one per line.
inline constexpr int kLineup1Screen = 15;
inline constexpr int kLineup2Screen = 17;
inline constexpr int kLineup3Screen = 20;
inline constexpr int kLineup4Screen = 23;
inline constexpr int kTrainingCampScreen = 25;
inline constexpr int kMarketHubScreen = 35; // Sell and buy players
inline constexpr int kBuyPlayersScreen = 45;
inline constexpr int kSellPlayersScreen = 55;
inline constexpr int kStadiumScreen = 65;
// The five Arena offer screens, rows 1 to 5.
inline constexpr int kArenaOffer1Screen = 75;
inline constexpr int kArenaOffer2Screen = 85;
inline constexpr int kArenaOffer3Screen = 95;
inline constexpr int kArenaOffer4Screen = 105;
inline constexpr int kArenaOffer5Screen = 115;
inline constexpr int kSellArenaScreen = 125;
inline constexpr int kInstructionsScreen = 135;
// The nine FAQ answer pages, questions 1 to 9.
inline constexpr int kFaqAnswer1Screen = 136;
inline constexpr int kFaqAnswer2Screen = 137;
inline constexpr int kFaqAnswer3Screen = 138;
inline constexpr int kFaqAnswer4Screen = 139;
inline constexpr int kFaqAnswer5Screen = 140;
inline constexpr int kFaqAnswer6Screen = 141;
inline constexpr int kFaqAnswer7Screen = 142;
inline constexpr int kFaqAnswer8Screen = 143;
inline constexpr int kFaqAnswer9Screen = 144;
inline constexpr int kPlayDollarScreen = 145;
inline constexpr int kPlayCupScreen = 155;
inline constexpr int kCupTrophyScreen = 165;
inline constexpr int kRestartScreen = 167;
inline constexpr int kGameOverScreen = 175;
inline constexpr int kResultScreen = 185;
// The live match.
inline constexpr int kMatchStartScreen = 195;
inline constexpr int kChancePhaseScreen = 196;
inline constexpr int kPossessionPhaseScreen = 205;
inline constexpr int kAttackPhaseScreen = 215;
inline constexpr int kDefencePhaseScreen = 225;
inline constexpr int kGoalScoredScreen = 235;
inline constexpr int kGoalConcededScreen = 245;
inline constexpr int kOwnMissScreen = 255;
inline constexpr int kOpponentMissScreen = 265;

} // namespace rinkside
