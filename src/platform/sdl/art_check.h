// Which artwork the game names: by the screens' layouts (backdrops and
// controls) and by the registered clip looks. Start-up checks that the data
// folder is there and that each artwork file can be read, before anything
// is drawn.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/layout.h"

namespace rinkside::sdl {

std::set<std::string> artNames(const std::vector<const platform::ScreenLayout *> &layouts);
// Every artwork name of the game's layouts and clip looks.
std::set<std::string> gameArtNames();
// The first of `names`, and of the other .svg files in the data folder's
// art folder, that cannot be read, as "cannot read artwork file PATH:
// REASON"; empty when every one can.
std::string artProblem(const std::set<std::string> &names);
// What keeps the front-end from starting, in one line: no data folder, or
// an artwork file it cannot read. Empty when all is there.
std::string dataProblem();

} // namespace rinkside::sdl
