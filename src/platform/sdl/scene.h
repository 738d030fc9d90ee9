// What one frame shows, in a form two frames compare by: the screen's
// backdrop, the look of each control, each picture of the run-time objects
// as it is drawn, and what the window adds on top. The renderer draws from a
// scene and nothing else, so a frame whose scene equals the last one's
// needs no drawing, and the controls whose looks differ are all that must
// be drawn again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clip_art.h"
#include "platform/display.h"

namespace rinkside::sdl {

// A control as it is drawn: what drawing reads of its layout entry, the
// state the routines set and the looks of its states (appliedLooks). The
// artwork is the one it shows now (platform::artShown), the box is where
// it is drawn, and a control not drawn now has no opacity. Copied, so a
// scene outlives the layouts.
struct ControlLook {
    platform::ControlKind kind = platform::ControlKind::Text;
    std::string art;
    int fontSize = 16;
    platform::TextAlign align = platform::TextAlign::Left;
    bool wrap = false;
    std::uint32_t color = 0xFFFFFF;
    std::string text;
    double alpha = 1.0;
    platform::Rect rect;
    std::optional<std::uint32_t> tint;    // its artwork's colour
    std::optional<std::uint32_t> fill;    // its colour where it has no artwork
    std::optional<std::uint32_t> ownTint; // the tint a routine set
    std::vector<std::string> overlays;    // its states' artwork over its own
    std::optional<std::uint32_t> textColor;
    double lighten = 0; // its own artwork added once more, at this strength
    bool operator==(const ControlLook &) const = default;
};

ControlLook lookOf(const platform::Display &display, const platform::Control &c);

// One picture of a run-time object as it is drawn: a whole picture in its
// box (kept aspect, or nine-sliced when it stretches), or a clip's sprite
// rasterized once at rasterW x rasterH and drawn at its box, turned.
struct SpriteLook {
    std::string art;
    bool clipSprite = false;
    double x = 0, y = 0, w = 0, h = 0; // canvas units
    double rasterW = 0, rasterH = 0;
    double rotation = 0;
    double alpha = 1.0;
    std::optional<std::uint32_t> tint;
    bool operator==(const SpriteLook &) const = default;
};

// What the window adds to the display model: the advert stand-in's banner.
// Marks the front-end sets on controls belong here too.
struct WindowMarks {
    bool advertBanner = false;
    bool operator==(const WindowMarks &) const = default;
};

struct Scene {
    bool layout = false; // a screen is on show
    std::string background;
    std::vector<ControlLook> controls;
    std::vector<SpriteLook> sprites;
    WindowMarks marks;
    bool operator==(const Scene &) const = default;
};

Scene sceneOf(const platform::Display &display, const WindowMarks &marks);
// Whether the display, with the marks, shows `scene` (sceneOf(display,
// marks) == scene, without making it).
bool sceneShows(const Scene &scene, const platform::Display &display, const WindowMarks &marks);

// A sprite is rasterized once, at the largest size its keyframes give it
// (up to four times its own), so a sprite that grows is never a scaled-up
// bitmap: this is that size over its own.
double rasterScale(const platform::SpriteTrack &track);

// The sprites of a clip's look at a frame, its box placed about (x, y).
void addClipSprites(std::vector<SpriteLook> &out, const platform::ClipArt &clip, double x, double y, int frame,
                    double opacity, std::optional<std::uint32_t> tint);

// Where the controls of a layer showing `before` differ from `next`: the
// looks, of either scene, to clear and to draw anew. Looks are matched in
// drawing order, and every look left without an equal partner is one.
// nullopt when the backdrop itself differs.
std::optional<std::vector<const ControlLook *>> changedLooks(const Scene &before, const Scene &next);

// A sprite's place, size, turn and opacity at a clip frame: held before
// the first keyframe and after the last, straight lines in between.
platform::Keyframe tweenAt(const platform::SpriteTrack &track, int frame);

} // namespace rinkside::sdl
