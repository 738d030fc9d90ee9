// How a run-time clip looks, as data: sprites whose place, size, turn and
// opacity follow keyframes over the clip's frames. The part of the game that
// adds a clip registers its look here; the front-end draws it by class name,
// tweening between keyframes. The core never draws.
#pragma once

#include <string>
#include <vector>

namespace rinkside::platform {

struct Keyframe {
    int frame = 1; // clip frame, from 1
    double x = 0;  // sprite's top-left, relative to the clip's place
    double y = 0;
    double scale = 1.0;  // of the sprite's own w and h
    double rotation = 0; // degrees, about the sprite's centre
    double alpha = 1.0;
};

struct SpriteTrack {
    std::string art; // artwork name (assets/art/<art>.svg)
    int w = 0;       // size at scale 1, in canvas units
    int h = 0;
    std::vector<Keyframe> keys; // in frame order; held before the first and after the last
};

struct ClipArt {
    std::string className;
    int x = 0; // the clip's box, relative to the clip's place: where the
    int y = 0; // sprites' keyframes start from
    int w = 0; // its size, for overlap tests and layout checks
    int h = 0;
    std::vector<SpriteTrack> tracks; // drawn in order, later on top
};

// Registers (or replaces) the look of a clip class.
void registerClipArt(ClipArt art);
// nullptr when the class has no registered look; the front-end then draws
// assets/art/<className>.svg over the clip's box. A picture of a layout
// whose artwork names a registered look shows the look's first frame.
const ClipArt *findClipArt(const std::string &className);
std::vector<std::string> clipArtClasses();

} // namespace rinkside::platform
