// Where everything sits on the club management screens.
#pragma once

#include "management/names.h"
#include "platform/display.h"
#include "platform/layout.h"

namespace rinkside::management {

platform::ScreenLayout trainingCampLayout();
platform::ScreenLayout hubLayout();
platform::ScreenLayout buyPlayersLayout();
platform::ScreenLayout sellPlayersLayout();
platform::ScreenLayout stadiumLayout();
platform::ScreenLayout arenaOfferLayout(const ArenaOfferNames &offer);
platform::ScreenLayout sellArenaLayout();

// Where the Stadium and Sell arena screens put the arena picture.
inline constexpr platform::Rect kArenaPictureRect{404, 60, 380, 240};

} // namespace rinkside::management
