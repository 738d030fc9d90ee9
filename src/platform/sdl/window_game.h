// The game in a window. One thread runs everything: input events, the
// core's timers and its 30 frame ticks a second, driven from the real clock.
// A frame is drawn only when what it shows changed since the last one
// presented; otherwise the loop sleeps until the next timer, frame tick or
// input. At most kEventsPerFrame input events are handled before the timers
// run and a frame is drawn, so a burst of input can never starve either,
// and SIGINT or SIGTERM end the game within a second whatever is queued.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scheduler.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/raster_store.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game_shell.h"

namespace rinkside::sdl {

// SIGINT and SIGTERM ask the window game to end (instead of SDL's handlers,
// whose quit event would wait behind whatever input is queued). Call before
// SDL_Init.
void installQuitSignals();
bool quitSignalled();

// Starts SDL's video and events as the window game wants them, with the
// quit signals of installQuitSignals (call that first) and the input the
// game has no use for (keys, typed text, the wheel, finger motion) dropped
// as it arrives. False when SDL cannot start; SDL_GetError says why.
bool startSdl();

// The game's window, 1280x768 and resizable, and then the renderer
// createWindowRenderer chooses. Both throw std::runtime_error.
struct GameWindow {
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow &) = delete;
    GameWindow &operator=(const GameWindow &) = delete;
    void createRenderer(GlProbe &probe);

    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
};

class WindowGame {
  public:
    static constexpr int kEventsPerFrame = 64;
    // The longest sleep, so that a quit signal is seen in time.
    static constexpr int kLongestWaitMs = 250;
    // The least time to spare before the next frame or timer in which the
    // renderer prepares artwork ahead of need.
    static constexpr int kPrepareAheadMs = 10;

    WindowGame(SDL_Window *window, Fonts &fonts);
    ~WindowGame();
    WindowGame(const WindowGame &) = delete;
    WindowGame &operator=(const WindowGame &) = delete;

    // Starts the game and draws its first frame off-screen, at the
    // window's size, keeping what it rasterized for the window's renderer:
    // the slow part of the first frame, done while the renderer is not yet
    // chosen.
    void prepareFirstFrame();
    // The renderer everything is drawn with from now on; before run.
    void attach(SDL_Renderer *renderer);

    // Plays until the window closes or a quit signal comes.
    int run();
    // Plays (starting the game first if needed) until `done` holds, the
    // window closes, a quit signal comes or `limitMs` of real time passed
    // (-1: no limit). Returns whether `done` held.
    bool runUntil(const std::function<bool()> &done, std::int64_t limitMs);

    GameShell &shell() { return shell_; }
    Renderer &renderer() { return *draw_; }
    std::int64_t framesPresented() const { return framesPresented_; }

  private:
    void start();
    std::int64_t now() const;
    void catchUp();
    bool animating() const;
    int waitTimeout(std::uint64_t until) const;
    void present();
    void windowToPixels(double wx, double wy, double &px, double &py) const;
    std::string buttonAtPixels(double px, double py) const;
    void pressAtPixels(double px, double py, bool byTouch);
    void updatePointerLooks();
    void updateCursor();
    void handleEvents(int timeoutMs);
    void handle(const SDL_Event &e);

    SDL_Window *window_;
    Fonts &fonts_;
    SDL_Renderer *renderer_ = nullptr;
    SdlPlatform platform_;
    platform::Scheduler scheduler_;
    GameShell shell_;
    RasterStore firstFrame_;
    std::unique_ptr<Renderer> draw_;
    SDL_Cursor *handCursor_ = nullptr;
    SDL_Cursor *arrowCursor_ = nullptr;
    std::uint64_t start_ = 0;
    bool started_ = false;
    bool running_ = true;
    bool mustDraw_ = true; // the window needs a frame whether or not anything changed
    bool hasPointer_ = false;
    double pointerX_ = 0, pointerY_ = 0;
    std::string held_; // the button pressed down and not yet released
    bool heldByTouch_ = false;
    std::string firstFramePath_;
    std::int64_t framesPresented_ = 0;
};

} // namespace rinkside::sdl
