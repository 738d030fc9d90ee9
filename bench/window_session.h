// The window game as rinkside starts it (GL probe, window, first frame,
// renderer), for the tools that measure it from inside: rinkside-idle-cpu
// and rinkside-resize-memory. Needs a display.
#pragma once

#include <sys/resource.h>

#include <memory>
#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/window_game.h"

namespace rinkside::bench {

class WindowSession {
  public:
    // Throws std::runtime_error when there is no display or window.
    WindowSession();
    ~WindowSession();

    sdl::WindowGame &game() { return *game_; }
    SDL_Window *window() { return window_->window; }
    // The renderer SDL drew with ("software", "opengl", ...).
    std::string rendererName() const;

  private:
    sdl::GlProbe probe_;
    std::unique_ptr<sdl::Fonts> fonts_;
    std::unique_ptr<sdl::GameWindow> window_;
    std::unique_ptr<sdl::WindowGame> game_;
};

// CPU seconds this process has used, all its threads.
double cpuSeconds();
// Resident memory now and at its peak, in KiB.
long residentKiB();

} // namespace rinkside::bench
