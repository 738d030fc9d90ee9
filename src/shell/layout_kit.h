// Small builders for screen layouts, so every screen shares one frame: the
// Navigation bar down the left, a title and the Play clock along the top,
// the message line along the bottom and the content area between.
#pragma once

#include <string>

#include "platform/layout.h"

namespace rinkside::layout {

// The content area right of the Navigation bar.
inline constexpr int kContentLeft = 144;
inline constexpr int kContentTop = 46;
inline constexpr int kContentRight = 792;
inline constexpr int kContentBottom = 408;

// The layout of `screen` with a backdrop, a title, the Play clock field and,
// when the screen has a row in the Navigation-bar table, its bar.
platform::ScreenLayout frame(int screen, const std::string &title, const std::string &background = "bg_boards");

// The message band along the bottom, the same on every screen: under
// everything, a band across the canvas; on it the message line
// `dyntxterrorDisplay`, wrapping, and right of it the advert corner's board.
// A screen without a Navigation bar may place the line otherwise, clear of
// the advert corner.
void addMessageLine(platform::ScreenLayout &l, int x = kContentLeft, int y = platform::kAdvertTop,
                    int w = platform::kAdvertLeft - 6 - kContentLeft, int h = platform::kAdvertHeight);

// A control every screen's frame places (title, Play clock, message band,
// message line, advert board, the Navigation bar's column and buttons)
// rather than its content, which keeps to the content area.
bool isFrameControl(const std::string &name);

// A button with the looks every button has: lighter under the pointer,
// darker and a little lower while held down.
platform::ControlSpec &addButton(platform::ScreenLayout &l, const std::string &name, int x, int y, int w, int h,
                                 const std::string &label, const std::string &art = "button");
platform::ControlSpec &addField(platform::ScreenLayout &l, const std::string &name, int x, int y, int w, int h,
                                int fontSize = 16, platform::TextAlign align = platform::TextAlign::Left);
// A static text; its name starts with "text_" so it never clashes with a
// field the game writes.
platform::ControlSpec &addText(platform::ScreenLayout &l, const std::string &name, int x, int y, int w, int h,
                               const std::string &text, int fontSize = 16, bool wrap = false);
platform::ControlSpec &addPicture(platform::ScreenLayout &l, const std::string &name, int x, int y, int w, int h,
                                  const std::string &art, double alpha = 1.0);
platform::ControlSpec &addPanel(platform::ScreenLayout &l, const std::string &name, int x, int y, int w, int h,
                                const std::string &art = "panel");

} // namespace rinkside::layout
