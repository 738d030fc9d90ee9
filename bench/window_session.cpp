/*
 * Brings up the whole window game for a measuring tool, takes it down again, and reads this
 * process's CPU time and resident memory. The constructor runs in a fixed order: the probe starts
 * first, SDL next, then fonts, window and game, and the renderer is created from the probe and
 * attached only after the first frame is prepared. The destructor undoes this in reverse.
 */
#include "window_session.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "platform/sdl/data_paths.h"

namespace rinkside::bench {

WindowSession::WindowSession() : probe_(sdl::GlProbe::start()) {
    // The final 0 keeps a driver the user has already set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdl::installQuitSignals();
    if (!sdl::startSdl())
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
    fonts_ = std::make_unique<sdl::Fonts>(sdl::fontFile());
    window_ = std::make_unique<sdl::GameWindow>();
    game_ = std::make_unique<sdl::WindowGame>(window_->window, *fonts_);
    game_->prepareFirstFrame();
    window_->createRenderer(probe_);
    game_->attach(window_->renderer);
}

WindowSession::~WindowSession() {
    // The game was built on the window and fonts, so it goes first. The explicit resets matter
    // because members would otherwise be destroyed after this body, when SDL has already shut
    // down.
    game_.reset();
    window_.reset();
    fonts_.reset();
    TTF_Quit();
    SDL_Quit();
}

std::string WindowSession::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(window_->renderer, &info) == 0 ? info.name : "?";
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto sec = [](const timeval &t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

long residentKiB() {
    long kib = 0;
    if (std::FILE *f = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        // The second field counts resident pages: with 4096-byte pages, 1000 of them give 4000
        // KiB. If the file cannot be opened or parsed, the result stays 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) == 2)
            kib = resident * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(f);
    }
    return kib;
}

} // namespace rinkside::bench
