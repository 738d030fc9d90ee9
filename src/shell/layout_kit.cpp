/*
 * Assembles a screen's layout as one vector of controls, in which earlier entries lie under later
 * ones. A screen starts from the common frame, and the add functions then append its own controls.
 * They all go through one helper and return a reference to the new entry, so the caller can adjust
 * it in place.
 */
#include "shell/layout_kit.h"

#include "shell/nav_bar.h"
#include "shell/play_clock.h"

namespace rinkside::layout {

using platform::ControlKind;
using platform::ControlSpec;
using platform::ScreenLayout;

ScreenLayout frame(int screen, const std::string &title, const std::string &background) {
    ScreenLayout l;
    l.background = background;
    l.title = title;
    ControlSpec t;
    t.name = "text_title";
    t.kind = ControlKind::Text;
    t.x = kContentLeft;
    t.y = 6;
    t.w = 536;
    t.h = 34;
    t.text = title;
    t.fontSize = 24;
    l.controls.push_back(t);
    l.controls.push_back(playClockField());
    // A screen without a row in the table simply gets no bar here, whereas bindNavBar throws for
    // such a screen.
    if (const NavBarRow *bar = navBarOf(screen))
        addNavBarControls(l, *bar);
    return l;
}

void addMessageLine(ScreenLayout &l, int x, int y, int w, int h) {
    using namespace platform;
    ControlSpec band;
    band.name = "panel_messageBand";
    band.kind = ControlKind::Panel;
    band.y = kContentBottom;
    band.w = kCanvasWidth;
    band.h = kCanvasHeight - kContentBottom;
    band.art = "message_band";
    // Inserting at the front puts the band beneath controls already placed. It also shifts the
    // whole vector, so a reference kept from an earlier add call is no longer valid.
    l.controls.insert(l.controls.begin(), band);
    ControlSpec &c = addField(l, "dyntxterrorDisplay", x, y, w, h, 14);
    c.wrap = true;
    c.color = 0xFFE9A8;
    c.art = "message_bar";
    // This comes after the last use of c, because appending the panel may reallocate the vector
    // and leave c dangling.
    addPanel(l, "advert", kAdvertLeft, kAdvertTop, kAdvertWidth, kAdvertHeight, "advert_board");
}

bool isFrameControl(const std::string &name) {
    for (const char *frameName :
         {"text_title", "time_txt", "panel_navColumn", "panel_messageBand", "dyntxterrorDisplay", "panel_advert"})
        if (name == frameName)
            return true;
    // The search covers the bars of all screens, not just the current one, so a content control
    // must not reuse a bar button's name from anywhere in the table.
    for (const NavBarRow &row : navBars())
        for (const char *button : row.buttons)
            if (name == button)
                return true;
    return false;
}

namespace {

// The returned reference points into the vector and holds only until the next control is added, so
// finish changing one control before placing another.
ControlSpec &place(ScreenLayout &l, const std::string &name, ControlKind kind, int x, int y, int w, int h) {
    ControlSpec c;
    c.name = name;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    l.controls.push_back(c);
    return l.controls.back();
}

} // namespace

ControlSpec &addButton(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &label,
                       const std::string &art) {
    ControlSpec &c = place(l, name, ControlKind::Button, x, y, w, h);
    c.text = label;
    c.art = art;
    c.align = platform::TextAlign::Center;
    c.looks = {
        {.state = platform::kHoverState, .lighten = 0.22},
        {.state = platform::kPressedState, .tint = 0xB4B4B4, .shiftY = 1},
    };
    return c;
}

ControlSpec &addField(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, int fontSize,
                      platform::TextAlign align) {
    ControlSpec &c = place(l, name, ControlKind::Text, x, y, w, h);
    c.fontSize = fontSize;
    c.align = align;
    return c;
}

ControlSpec &addText(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &text,
                     int fontSize, bool wrap) {
    // The name "title" would become "text_title", which the frame already uses.
    ControlSpec &c = addField(l, "text_" + name, x, y, w, h, fontSize);
    c.text = text;
    c.wrap = wrap;
    return c;
}

ControlSpec &addPicture(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &art,
                        double alpha) {
    ControlSpec &c = place(l, name, ControlKind::Picture, x, y, w, h);
    c.art = art;
    c.alpha = alpha;
    return c;
}

ControlSpec &addPanel(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &art) {
    ControlSpec &c = place(l, "panel_" + name, ControlKind::Panel, x, y, w, h);
    c.art = art;
    return c;
}

} // namespace rinkside::layout
