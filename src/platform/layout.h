// Screen layouts as plain data: what a screen carries, where, and with which
// artwork and static text. Tests check these tables (every named control is
// placed, nothing leaves the canvas, buttons are large enough); the desktop
// front-end draws them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rinkside::platform {

// The logical canvas every layout is placed on.
inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 480;
// Smallest side of a button, in canvas units.
inline constexpr int kMinButtonSide = 44;
// Smallest font size a text is drawn at, in canvas units, after a text too
// long for its box has shrunk to fit.
inline constexpr int kMinTextSize = 11;

// The lower right corner of the message band, where the advert stand-in
// shows its banner on every screen, over nothing but its own board.
inline constexpr int kAdvertLeft = 632;
inline constexpr int kAdvertTop = 414;
inline constexpr int kAdvertWidth = 160;
inline constexpr int kAdvertHeight = 60;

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

// How a control looks while a state is set on it (Display::setState): the
// game marks a selected slot or a player out of position, the window marks
// the button under the pointer ("hover") and the one held down ("pressed").
struct StateLook {
    std::string state;
    std::string art = {};                        // drawn over the control's own, at full strength
    std::optional<std::uint32_t> textColor = {}; // its text's colour meanwhile
    std::optional<std::uint32_t> tint = {};      // its own artwork's colour meanwhile
    double lighten = 0;                          // its own artwork once more, added at this strength
    int shiftY = 0;                              // the control drawn this much lower
};

// The states the window sets on the buttons under the pointer.
inline constexpr const char *kHoverState = "hover";
inline constexpr const char *kPressedState = "pressed";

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
    std::vector<StateLook> looks; // every look whose state is set shows, in this order
    std::string onlyIn;           // when set, the control shows only while this state is set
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
