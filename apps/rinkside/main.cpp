// rinkside: the game in a window (src/platform/sdl/window_game.h runs it).
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "advert_key.h"
#include "platform/sdl/art_check.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/window_game.h"
#include "shell/game_shell.h"

namespace {

using namespace rinkside;

// SDL falls back to an invisible off-screen display when there is none;
// the game then says so instead of running unseen.
bool displayMissing() {
    bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    if (!chosen && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        return true;
#endif
    return false;
}

} // namespace

int main(int, char **) {
    // The data folder and every artwork file first: a missing or broken
    // one is a line saying which, not a crash later.
    if (std::string problem = sdl::dataProblem(); !problem.empty()) {
        std::cerr << "rinkside: " << problem << "\n";
        return 1;
    }
    if (displayMissing()) {
        std::cerr << "rinkside: no display found (DISPLAY and WAYLAND_DISPLAY are not set)\n";
        return 1;
    }
    // Asked now, answered while the game gets ready.
    sdl::GlProbe probe = sdl::rendererChosenByPlayer() ? sdl::GlProbe() : sdl::GlProbe::start();
    sdl::installQuitSignals();
    if (!sdl::startSdl()) {
        std::cerr << "rinkside: cannot open a display: " << SDL_GetError() << "\n";
        return 1;
    }
    if (const char *driver = SDL_GetCurrentVideoDriver();
        std::getenv("SDL_VIDEODRIVER") == nullptr && driver != nullptr &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        std::cerr << "rinkside: no display found\n";
        SDL_Quit();
        return 1;
    }
    int status = 0;
    try {
        sdl::Fonts fonts(sdl::fontFile());
        sdl::GameWindow w;
        auto game = std::make_unique<sdl::WindowGame>(w.window, fonts);
        game->shell().advertPublisherKey = kAdvertPublisherKey;
        game->prepareFirstFrame();
        w.createRenderer(probe);
        game->attach(w.renderer);
        status = game->run();
    } catch (const std::exception &e) {
        std::cerr << "rinkside: " << e.what() << "\n";
        status = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
