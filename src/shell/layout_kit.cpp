#include "shell/layout_kit.h"

#include "shell/play_clock.h"

namespace rinkside::layout {

using platform::ControlKind;
using platform::ControlSpec;
using platform::ScreenLayout;

ScreenLayout frame(const std::string &title, const std::string &background) {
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
    return l;
}

void addMessageLine(ScreenLayout &l, int x, int y, int w, int h) {
    ControlSpec &c = addField(l, "dyntxterrorDisplay", x, y, w, h, 15);
    c.wrap = true;
    c.color = 0xFFE9A8;
    c.art = "message_bar";
}

ControlSpec &addButton(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &label,
                       const std::string &art) {
    ControlSpec c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.text = label;
    c.art = art;
    c.align = platform::TextAlign::Center;
    l.controls.push_back(c);
    return l.controls.back();
}

ControlSpec &addField(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, int fontSize,
                      platform::TextAlign align) {
    ControlSpec c;
    c.name = name;
    c.kind = ControlKind::Text;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.fontSize = fontSize;
    c.align = align;
    l.controls.push_back(c);
    return l.controls.back();
}

ControlSpec &addText(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &text,
                     int fontSize, bool wrap) {
    ControlSpec &c = addField(l, "text_" + name, x, y, w, h, fontSize);
    c.text = text;
    c.wrap = wrap;
    return c;
}

ControlSpec &addPicture(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &art,
                        double alpha) {
    ControlSpec c;
    c.name = name;
    c.kind = ControlKind::Picture;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.art = art;
    c.alpha = alpha;
    l.controls.push_back(c);
    return l.controls.back();
}

ControlSpec &addPanel(ScreenLayout &l, const std::string &name, int x, int y, int w, int h, const std::string &art) {
    ControlSpec c;
    c.name = "panel_" + name;
    c.kind = ControlKind::Panel;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.art = art;
    l.controls.push_back(c);
    return l.controls.back();
}

} // namespace rinkside::layout
