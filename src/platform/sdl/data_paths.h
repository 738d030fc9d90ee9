// Where the desktop game finds its artwork, help pages and font.
//
// A program run from its build tree finds the file rinkside-build-tree
// next to it, which the build writes: it names the source tree's assets
// folder and the font found at build time. Any other program, an installed
// one, looks only in its own data folder, ../share/rinkside beside its bin
// folder, font included: nothing of the machine it was built on.
#pragma once

#include <string>

namespace rinkside::sdl {

struct DataFolder {
    std::string dir;   // without a trailing slash
    std::string font;  // the font every text is drawn with
    std::string error; // "data folder not found (looked in DIR)"; empty when found
};

// Worked out once, at the first call.
const DataFolder &dataFolder();

// The data folder, without a trailing slash.
std::string dataDir();
// art/<name>.svg in the data folder.
std::string artFile(const std::string &name);
std::string fontFile();
bool fileExists(const std::string &path);

// An address as the browser takes it: a relative one (no "scheme:") is a
// file of the data folder and becomes a file:// URL.
std::string resolveUrl(const std::string &address, const std::string &baseDir);

} // namespace rinkside::sdl
