// rinkside-minimal-window: the least an SDL2 game does before its first
// frame (a window as large as the game's, SDL's default renderer, the mixer
// opened as the game opens it, one cleared frame presented), to hold the
// game's start-up against. With RINKSIDE_STARTUP_STATS set it says when the
// frame was presented, as the game does; then it ends.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/sdl/startup_stats.h"

int main(int, char **) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "rinkside-minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window *window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "rinkside-minimal-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // Without a sound device it goes on silent, as the game does.
    bool mixer =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
    SDL_SetRenderDrawColor(renderer, 0x0A, 0x0F, 0x18, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (rinkside::sdl::startupStatsWanted())
        rinkside::sdl::printStartupStats("rinkside-minimal-window", renderer);
    if (mixer)
        Mix_CloseAudio();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
