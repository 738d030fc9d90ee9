/*
 * Loads one SVG artwork, rasterizes it at 128 by 128 and hands it to SDL as the window's icon.
 */
#include "platform/sdl/window_icon.h"

#include <SDL_image.h>

#include "platform/sdl/art_files.h"
#include "platform/sdl/data_paths.h"

namespace rinkside::sdl {

namespace {

// Window managers scale it down for title bars and task switchers.
constexpr int kIconPixels = 128;

} // namespace

bool setWindowIcon(SDL_Window *window, std::string &error) {
    ArtFile file;
    if (!readArtFile(artFile(kIconArt), file, error))
        return false;
    std::string svg = sizedSvg(file, kIconPixels, kIconPixels, file.w, file.h);
    // The stream reads svg's bytes in place, so svg must stay alive and unchanged until the stream
    // is closed.
    SDL_RWops *rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface *icon = rw ? IMG_LoadSizedSVG_RW(rw, kIconPixels, kIconPixels) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (icon == nullptr) {
        error = IMG_GetError();
        return false;
    }
    // SDL keeps its own copy, so the surface can be freed.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

} // namespace rinkside::sdl
