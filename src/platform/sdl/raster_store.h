// Pixels of rasterized artwork and rendered text, made before the renderer
// that shows them exists: the window game draws its first frame off-screen
// while it waits to learn which renderer the window gets, and that
// renderer then takes the pixels instead of making them again.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

namespace rinkside::sdl {

class RasterStore {
  public:
    RasterStore() = default;
    ~RasterStore() { clear(); }
    RasterStore(const RasterStore &) = delete;
    RasterStore &operator=(const RasterStore &) = delete;

    // Keeps a copy of the surface under the renderer's key for it.
    void keep(const std::string &key, const SDL_Surface *surface);
    // The surface kept under `key`, now the caller's; nullptr if none.
    SDL_Surface *take(const std::string &key);
    void clear();
    bool empty() const { return kept_.empty(); }

  private:
    std::map<std::string, SDL_Surface *> kept_;
};

} // namespace rinkside::sdl
