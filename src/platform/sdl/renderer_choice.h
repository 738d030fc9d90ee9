// Which of SDL's renderers the window game draws with. A real GPU keeps the
// accelerated renderer. Where OpenGL is itself a software rasterizer (Mesa's
// llvmpipe, softpipe or swrast: a machine without a GPU, a virtual X
// display), every accelerated frame is a software rasterization of the
// whole window and the GL driver alone takes tens of megabytes and of
// milliseconds to load; SDL's own software renderer draws the same frames
// for a fraction of that.
//
// The GL driver itself is asked, by a child process forked before SDL
// starts in this one: its answer costs no start-up time beyond what the
// game spends meanwhile, and the driver is never loaded here.
#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace rinkside::sdl {

class GlProbe {
  public:
    // Forks the child that asks. Call before SDL_Init, while the process
    // has one thread.
    static GlProbe start();
    GlProbe() = default;
    ~GlProbe();
    GlProbe(GlProbe &&other) noexcept;
    GlProbe &operator=(GlProbe &&) = delete;
    GlProbe(const GlProbe &) = delete;

    // The GL renderer's name, "" when there is no OpenGL, nullopt when the
    // question could not be asked or got no answer in time.
    std::optional<std::string> answer();

  private:
    pid_t child_ = -1;
    int pipe_ = -1;
    std::optional<std::string> answer_;
    bool asked_ = false;
};

// Whether a GL renderer's name is that of a software rasterizer.
bool isSoftwareRasterizer(const std::string &glRenderer);

// The renderer for the window: SDL's choice when the player named one
// (SDL_RENDER_DRIVER), otherwise accelerated unless the probe found OpenGL
// to be a software rasterizer or missing. Returns nullptr when none can be
// made. Call after SDL_Init and before anything draws into the window.
SDL_Renderer *createWindowRenderer(SDL_Window *window, GlProbe &probe);

// Whether the player named a renderer, so that no probe is needed.
bool rendererChosenByPlayer();

} // namespace rinkside::sdl
