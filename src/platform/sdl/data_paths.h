// Where the desktop game finds its artwork, help pages and font: the
// installed data folder next to the program (../share/rinkside) when there
// is one, otherwise the source tree's assets folder it was built from.
#pragma once

#include <string>

namespace rinkside::sdl {

// The data folder, without a trailing slash.
std::string dataDir();
// assets/art/<name>.svg in the data folder.
std::string artFile(const std::string &name);
// The font every text is drawn with.
std::string fontFile();
bool fileExists(const std::string &path);

// An address as the browser takes it: a relative one (no "scheme:") is a
// file of the data folder and becomes a file:// URL.
std::string resolveUrl(const std::string &address, const std::string &baseDir);

} // namespace rinkside::sdl
