// Where everything sits on the club management screens, and their
// Navigation bars.
#pragma once

#include "platform/display.h"
#include "platform/layout.h"
#include "shell/nav_bar.h"

namespace rinkside::management {

NavBar trainingCampBar();      // suffix 3, own button trainingcamp
NavBar hubBar();               // suffix 4, own button sellandbuyplayers
NavBar buyPlayersBar();        // suffix 41
NavBar sellPlayersBar();       // suffix 42
NavBar stadiumBar();           // suffix 5, own button stadium
NavBar arenaOfferBar(int row); // suffixes 51 to 55, rows 1 to 5
NavBar sellArenaBar();         // suffix Sell

platform::ScreenLayout trainingCampLayout();
platform::ScreenLayout hubLayout();
platform::ScreenLayout buyPlayersLayout();
platform::ScreenLayout sellPlayersLayout();
platform::ScreenLayout stadiumLayout();
platform::ScreenLayout arenaOfferLayout(int row);
platform::ScreenLayout sellArenaLayout();

// Where the Stadium and Sell arena screens put the arena picture.
inline constexpr platform::Rect kArenaPictureRect{404, 60, 380, 240};

} // namespace rinkside::management
