// With RINKSIDE_STARTUP_STATS set, a program says on standard error when it
// presented its first frame (after its own start, and on the monotonic
// clock, which rinkside-startup compares with the moment it started it),
// which renderer drew it and its peak resident memory so far.
#pragma once

#include <SDL.h>

namespace rinkside::sdl {

bool startupStatsWanted();
void printStartupStats(const char *program, SDL_Renderer *renderer);

} // namespace rinkside::sdl
