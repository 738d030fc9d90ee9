// Screen layouts as plain data: what a screen carries, where, and with which
// artwork and static text. Tests check these tables (every named control is
// placed, nothing leaves the canvas, buttons are large enough); the desktop
// front-end draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rinkside::platform {

// The logical canvas every layout is placed on.
inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 480;
// Smallest side of a button, in canvas units.
inline constexpr int kMinButtonSide = 44;

enum class ControlKind {
    Button,  // takes press-down; may carry a label (text) and artwork
    Text,    // a text field the game writes, or a static text
    Picture, // artwork without input: pictures, markers, static clips
    Panel,   // decoration: a framed area behind other controls
};

enum class TextAlign { Left, Center, Right };

// The artwork a control shows while a routine has given it this tint, drawn
// as it is instead of the design's artwork coloured by the tint.
struct TintArt {
    std::uint32_t tint = 0;
    std::string art;
};

struct ControlSpec {
    std::string name;
    ControlKind kind = ControlKind::Text;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::string text; // label of a button, start text of a field
    std::string art;  // artwork name (empty: drawn from the style)
    int fontSize = 16;
    TextAlign align = TextAlign::Left;
    bool wrap = false;             // long texts wrap inside the box
    unsigned int color = 0xFFFFFF; // text colour
    double alpha = 1.0;            // start opacity
    std::vector<TintArt> tintArts; // artwork chosen by the tint a routine set
    // Drawn only while a run-time picture or clip of this class is on show
    // ("": always), and never while one of a class in hiddenBy is.
    std::string shownWith;
    std::vector<std::string> hiddenBy;
};

struct ScreenLayout {
    std::string background; // artwork name of the screen's backdrop
    std::string title;      // shown in the screen's header, if any
    std::vector<ControlSpec> controls;

    const ControlSpec *find(const std::string &name) const {
        for (const auto &c : controls)
            if (c.name == name)
                return &c;
        return nullptr;
    }
};

} // namespace rinkside::platform
