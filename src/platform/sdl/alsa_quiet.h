// ALSA, under SDL's audio on Linux, prints its own errors to stderr: nine
// lines on every start of a machine without a sound card. The game says
// what matters in one line of its own instead.
#pragma once

namespace rinkside::sdl {

// Gives the audio library's error reports a handler that drops them, when
// that library is on the machine. Call before SDL's audio starts; safe to
// call more than once, and does nothing where there is no ALSA.
void quietAlsa();

} // namespace rinkside::sdl
