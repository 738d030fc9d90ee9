// Which artwork the game names: by the screens' layouts (backdrops and
// controls) and by the registered clip looks. Start-up and the layout tests
// check that each one is a file.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/layout.h"

namespace rinkside::sdl {

std::set<std::string> artNames(const std::vector<const platform::ScreenLayout *> &layouts);
// The files of `names` that do not exist.
std::vector<std::string> missingArtFiles(const std::set<std::string> &names);

} // namespace rinkside::sdl
