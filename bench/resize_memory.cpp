// rinkside-resize-memory: the window game's resident memory over a tour of
// window sizes: at 1280x768 on Home, then at each of 12 large sizes in
// turn (up to 8000x4800) with a frame drawn at each, then back at
// 1280x768. Prints the memory at every step and how much the tour left
// behind. The game runs its own loop, as rinkside does (dummy audio unless
// SDL_AUDIODRIVER says otherwise). Needs a display: run it under xvfb-run
// as the README shows.
#include <cstdio>
#include <exception>

#include "window_session.h"

namespace {

using namespace rinkside;

struct Size {
    int w, h;
};

constexpr Size kStart{1280, 768};
constexpr Size kTour[] = {{1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160}, {2560, 1600}, {4096, 2304},
                          {5120, 2880}, {3000, 2000}, {6000, 3375}, {7680, 4320}, {4000, 4000}, {8000, 4800}};

// Resizes the window and lets the game draw at the new size.
bool showAt(bench::WindowSession &session, Size size) {
    SDL_SetWindowSize(session.window(), size.w, size.h);
    sdl::WindowGame &game = session.game();
    long frames = game.framesPresented();
    game.runUntil([&] { return game.framesPresented() > frames + 1 && game.renderer().view().outW == size.w; }, 5000);
    game.runUntil([] { return false; }, 300);
    return game.renderer().view().outW == size.w && game.renderer().view().outH == size.h;
}

void row(const char *what, Size size, bench::WindowSession &session) {
    std::printf("%-22s %5dx%-5d %10.1f %12.1f\n", what, size.w, size.h,
                static_cast<double>(bench::residentKiB()) / 1024,
                static_cast<double>(session.game().renderer().cachedBytes()) / (1 << 20));
}

} // namespace

int main() {
    try {
        bench::WindowSession session;
        sdl::WindowGame &game = session.game();
        if (!game.runUntil([&] { return game.shell().screen() == 5; }, 5000) || !showAt(session, kStart)) {
            std::fprintf(stderr, "rinkside-resize-memory: the game did not show Home at 1280x768\n");
            return 1;
        }
        std::printf("window size, %s renderer   resident MiB  textures MiB\n", session.rendererName().c_str());
        row("before", kStart, session);
        long before = bench::residentKiB(), peak = before;
        for (const Size &size : kTour) {
            if (!showAt(session, size)) {
                std::fprintf(stderr, "rinkside-resize-memory: the window did not take %dx%d\n", size.w, size.h);
                return 1;
            }
            row("", size, session);
            peak = std::max(peak, bench::residentKiB());
        }
        showAt(session, kStart);
        row("after", kStart, session);
        std::printf("the tour left %+.1f MiB (largest %.1f MiB more than before)\n",
                    static_cast<double>(bench::residentKiB() - before) / 1024,
                    static_cast<double>(peak - before) / 1024);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "rinkside-resize-memory: %s\n", e.what());
        return 1;
    }
    return 0;
}
