// rinkside-frame-cost [FRAMES]: CPU time per drawn frame of the busiest
// screens, with SDL's software renderer at 1280x768 and no window: a match
// with a highlight clip playing, the Play-dollar board and the Result
// screen with its bill. Prints the median and the 99th percentile. Between
// frames the renderer prepares clip artwork ahead, as in the window game.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/sdl/art_check.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace {

using namespace rinkside;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Advances the game until `done` holds, at most `limitMs` of virtual time.
bool runUntil(scenario::Session &s, const std::function<bool()> &done, std::int64_t limitMs) {
    std::int64_t limit = s.scheduler().time() + limitMs;
    while (!done())
        if (!s.scheduler().runNext(limit))
            return false;
    return true;
}

bool clipOnShow(scenario::Session &s) {
    for (const auto &o : s.shell().display.objects())
        if (o.className.rfind("ani", 0) == 0)
            return true;
    return false;
}

void startBet(scenario::Session &s) {
    s.platform().setRandomConstant(0.3);
    s.startIfNeeded();
    s.shell().press("playdollar_btn");
    s.shell().press("playDollarPilOp_btn");
    s.shell().press("playDollarTxt2_btn");
}

struct Figures {
    double median = 0;
    double p99 = 0;
};

Figures measure(sdl::Renderer &draw, SDL_Renderer *sdlRenderer, scenario::Session &s, int frames) {
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        double t0 = cpuMs();
        draw.draw(s.shell().display, false);
        SDL_RenderPresent(sdlRenderer);
        costs.push_back(cpuMs() - t0);
        // One display frame of the game between draws, so clips move, and
        // what the window game does with the time to spare between them.
        s.scheduler().advanceTo(s.scheduler().nextFrameDue());
        draw.prepareAhead();
    }
    std::sort(costs.begin(), costs.end());
    Figures f;
    f.median = costs[costs.size() / 2];
    f.p99 = costs[std::min(costs.size() - 1, costs.size() * 99 / 100)];
    return f;
}

} // namespace

int main(int argc, char **argv) {
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    if (std::string problem = sdl::dataProblem(); !problem.empty()) {
        std::fprintf(stderr, "rinkside-frame-cost: %s\n", problem.c_str());
        return 1;
    }
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer *renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "rinkside-frame-cost: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        sdl::Fonts fonts(sdl::fontFile());
        sdl::Renderer draw(renderer, fonts);
        std::printf("%-34s %10s %10s\n", "screen (1280x768, software)", "median ms", "p99 ms");

        struct Case {
            const char *name;
            std::function<bool(scenario::Session &)> setUp;
        };
        const Case cases[] = {
            {"match with a highlight clip",
             [](scenario::Session &s) {
                 startBet(s);
                 return runUntil(
                     s, [&] { return clipOnShow(s); }, 30000);
             }},
            {"play-dollar board",
             [](scenario::Session &s) {
                 s.platform().setRandomConstant(0.3);
                 s.startIfNeeded();
                 s.shell().press("playdollar_btn");
                 return s.shell().screen() == 145;
             }},
            {"result screen with the bill",
             [](scenario::Session &s) {
                 startBet(s);
                 return runUntil(
                     s, [&] { return s.shell().screen() == 185; }, 60000);
             }},
        };
        for (const Case &c : cases) {
            scenario::Session session;
            if (!c.setUp(session)) {
                std::fprintf(stderr, "rinkside-frame-cost: could not set up \"%s\"\n", c.name);
                status = 1;
                continue;
            }
            draw.draw(session.shell().display, false); // warm the caches
            Figures f = measure(draw, renderer, session, frames);
            std::printf("%-34s %10.2f %10.2f\n", c.name, f.median, f.p99);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "rinkside-frame-cost: %s\n", e.what());
        status = 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
    return status;
}
