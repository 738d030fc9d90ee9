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
#include <string>

#include "platform/scheduler.h"
#include "platform/sdl/fonts.h"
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

// Input the game has no use for (keys, typed text, the wheel, releases) is
// dropped by SDL as it arrives. Call after SDL_Init.
void ignoreUnusedInput();

// The game's window, 1280x768 and resizable, with the renderer
// createWindowRenderer chooses. Throws std::runtime_error.
struct GameWindow {
    explicit GameWindow(GlProbe &probe);
    ~GameWindow();
    GameWindow(const GameWindow &) = delete;
    GameWindow &operator=(const GameWindow &) = delete;

    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
};

class WindowGame {
  public:
    static constexpr int kEventsPerFrame = 64;
    // The longest sleep, so that a quit signal is seen in time.
    static constexpr int kLongestWaitMs = 250;

    WindowGame(SDL_Window *window, SDL_Renderer *renderer, Fonts &fonts);
    ~WindowGame();
    WindowGame(const WindowGame &) = delete;
    WindowGame &operator=(const WindowGame &) = delete;

    // Plays until the window closes or a quit signal comes.
    int run();
    // Plays (starting the game first if needed) until `done` holds, the
    // window closes, a quit signal comes or `limitMs` of real time passed
    // (-1: no limit). Returns whether `done` held.
    bool runUntil(const std::function<bool()> &done, std::int64_t limitMs);

    GameShell &shell() { return shell_; }
    Renderer &renderer() { return draw_; }
    std::int64_t framesPresented() const { return framesPresented_; }

  private:
    std::int64_t now() const;
    void catchUp();
    bool animating() const;
    int waitTimeout(std::uint64_t until) const;
    void present();
    void windowToPixels(double wx, double wy, double &px, double &py) const;
    void pressAtPixels(double px, double py);
    void updateCursor();
    void handleEvents(int timeoutMs);
    void handle(const SDL_Event &e);

    SDL_Window *window_;
    SDL_Renderer *renderer_;
    SdlPlatform platform_;
    platform::Scheduler scheduler_;
    GameShell shell_;
    Renderer draw_;
    SDL_Cursor *handCursor_ = nullptr;
    SDL_Cursor *arrowCursor_ = nullptr;
    std::uint64_t start_ = 0;
    bool started_ = false;
    bool running_ = true;
    bool mustDraw_ = true; // the window needs a frame whether or not anything changed
    bool hasPointer_ = false;
    double pointerX_ = 0, pointerY_ = 0;
    std::string firstFramePath_;
    std::int64_t framesPresented_ = 0;
};

} // namespace rinkside::sdl
