// The window's icon: the game's own artwork (art/rinkside_icon.svg, also
// the icon the desktop entry names when installed).
#pragma once

#include <SDL.h>

#include <string>

namespace rinkside::sdl {

inline constexpr const char *kIconArt = "rinkside_icon";

// Rasterizes the icon artwork and gives it to the window. False, with the
// reason in `error`, when it cannot; the window then keeps the desktop's
// default icon.
bool setWindowIcon(SDL_Window *window, std::string &error);

} // namespace rinkside::sdl
