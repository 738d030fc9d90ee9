/*
 * Holds surface copies by key until take hands one over and forgets it, or clear frees it.
 */
#include "platform/sdl/raster_store.h"

namespace rinkside::sdl {

void RasterStore::keep(const std::string &key, const SDL_Surface *surface) {
    SDL_Surface *copy = SDL_DuplicateSurface(const_cast<SDL_Surface *>(surface));
    if (copy == nullptr)
        return;
    // The first surface kept under a key stays; a later copy never enters the map and is freed
    // here.
    auto [it, added] = kept_.emplace(key, copy);
    if (!added)
        SDL_FreeSurface(copy);
}

SDL_Surface *RasterStore::take(const std::string &key) {
    auto it = kept_.find(key);
    if (it == kept_.end())
        return nullptr;
    SDL_Surface *surface = it->second;
    kept_.erase(it);
    return surface;
}

void RasterStore::clear() {
    for (auto &[key, surface] : kept_)
        SDL_FreeSurface(surface);
    kept_.clear();
}

} // namespace rinkside::sdl
