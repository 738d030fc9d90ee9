// Keys and typed text mean nothing to the game. SDL drops their events
// when asked (ignoreUnusedInput), but on X11 only after its own handling,
// which looks through the whole X event queue for each key release to tell
// a repeat from a release: a burst of key taps costs it time quadratic in
// the burst. So the game's X window asks the X server for no key events at
// all. Does nothing on other video drivers.
#pragma once

#include <SDL.h>

namespace rinkside::sdl {

void refuseKeyEvents(SDL_Window *window);

} // namespace rinkside::sdl
