// rinkside-idle-cpu [SECONDS]: how much of a core the window game takes
// while nobody plays, over SECONDS (10 if not told) each: first on Home
// after start-up, then after a cup match, with its Result or Game over
// screen on show and the dollar bill's two frame handlers bound. The game
// runs its own loop on the real clock, as rinkside does (dummy audio unless
// SDL_AUDIODRIVER says otherwise); the tool presses the buttons of the cup
// match through the game. Needs a display: run it under xvfb-run as the
// README shows.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "window_session.h"

namespace {

using namespace rinkside;

constexpr int kHome = 5;
constexpr int kPlayCup = 155;
constexpr int kResult = 185;
constexpr int kGameOver = 175;

struct Span {
    double cpuPercent = 0;
    long frames = 0;
    int screen = 0;
    std::size_t frameHandlers = 0;
};

Span idleFor(sdl::WindowGame &game, double seconds) {
    Span span;
    long framesBefore = game.framesPresented();
    double cpuBefore = bench::cpuSeconds();
    Uint64 wallBefore = SDL_GetPerformanceCounter();
    game.runUntil([] { return false; }, static_cast<std::int64_t>(seconds * 1000));
    double wall = static_cast<double>(SDL_GetPerformanceCounter() - wallBefore) /
                  static_cast<double>(SDL_GetPerformanceFrequency());
    span.cpuPercent = 100.0 * (bench::cpuSeconds() - cpuBefore) / wall;
    span.frames = game.framesPresented() - framesBefore;
    span.screen = game.shell().screen();
    span.frameHandlers = game.shell().scheduler.frameHandlerCount();
    return span;
}

void print(const char *what, const Span &s, double seconds) {
    std::printf("%-34s %8.2f %% %8ld %10d %10zu\n", what, s.cpuPercent, s.frames, s.screen, s.frameHandlers);
    (void)seconds;
}

} // namespace

int main(int argc, char **argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: rinkside-idle-cpu [SECONDS]\n");
        return 2;
    }
    try {
        bench::WindowSession session;
        sdl::WindowGame &game = session.game();
        GameShell &shell = game.shell();
        // Settle: the first frames, and a second of the game on its own.
        if (!game.runUntil([&] { return shell.screen() == kHome; }, 5000)) {
            std::fprintf(stderr, "rinkside-idle-cpu: the game did not reach Home\n");
            return 1;
        }
        game.runUntil([] { return false; }, 1000);
        Span home = idleFor(game, seconds);

        shell.press("playcup_btn");
        game.runUntil([] { return false; }, 500);
        if (shell.screen() != kPlayCup) {
            std::fprintf(stderr, "rinkside-idle-cpu: the Play cup screen did not open\n");
            return 1;
        }
        shell.press("cupPlay_btn");
        auto over = [&] { return shell.screen() == kResult || shell.screen() == kGameOver; };
        if (!game.runUntil(over, 120000)) {
            std::fprintf(stderr, "rinkside-idle-cpu: the cup match did not end\n");
            return 1;
        }
        game.runUntil([] { return false; }, 1000);
        Span after = idleFor(game, seconds);

        std::printf("idle for %.0f s, %s renderer            core     frames     screen  frame handlers\n", seconds,
                    session.rendererName().c_str());
        print("on Home", home, seconds);
        print("after a cup match", after, seconds);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "rinkside-idle-cpu: %s\n", e.what());
        return 1;
    }
    return 0;
}
