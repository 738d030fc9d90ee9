// Artwork files as the front-end reads them. A usable one is a non-empty
// regular file of at most kMaxArtFileBytes whose <svg> tag is well formed
// and whose width and height, where given, are sizes in range. The start-up
// check, the renderer and the tools all read artwork through here.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rinkside::sdl {

inline constexpr std::size_t kMaxArtFileBytes = 4u << 20;
// The largest width or height an artwork may give, in canvas units.
inline constexpr double kMaxArtSize = 2048;

struct ArtFile {
    bool found = false;   // read and checked
    bool stretch = false; // a frame drawn at any aspect: preserveAspectRatio="none"
    double w = 0;         // its own size; 0 when it gives none
    double h = 0;
    std::string svg;
    // Where the <svg> tag's name ends, and the attributes sizing replaces
    // (width, height; viewBox too for a frame), as [begin, end) of svg.
    std::size_t tagNameEnd = 0;
    std::vector<std::pair<std::size_t, std::size_t>> sizeAttributes;
    std::vector<std::pair<std::size_t, std::size_t>> boxAttributes;
};

// Reads and checks the file at `path`. On failure `file` is left not found
// and `error` says why, for "cannot read artwork file PATH: REASON".
bool readArtFile(const std::string &path, ArtFile &file, std::string &error);
// Checks the text of an artwork file.
bool parseArt(std::string svg, ArtFile &file, std::string &error);

// The artwork's text with its <svg> tag sized to pw x ph pixels. A frame
// that stretches also gets the view box 0 0 cw ch, so it fills the box it
// is drawn at; other artwork keeps its own view box and aspect.
std::string sizedSvg(const ArtFile &file, int pw, int ph, double cw, double ch);

} // namespace rinkside::sdl
