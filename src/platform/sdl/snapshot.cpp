/*
 * Draws the display model in software into a surface in memory and writes that surface as PNG,
 * while the free function reads the pixels back from a renderer it is given.
 */
#include "platform/sdl/snapshot.h"

#include <SDL_image.h>

#include <stdexcept>

namespace rinkside::sdl {

Snapshotter::Snapshotter(Fonts &fonts, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr)
        throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr)
        throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    draw_ = std::make_unique<Renderer>(renderer_, fonts);
}

Snapshotter::~Snapshotter() {
    // Reverse of construction: draw_ was given renderer_, which draws into surface_, so each goes
    // before what it relies on.
    draw_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void Snapshotter::save(const platform::Display &display, const std::string &path) {
    draw_->draw(display, false);
    // SDL may hold draw commands in a queue; unflushed, they could be missing from the surface's
    // pixels when it is saved.
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

bool saveRendererPng(SDL_Renderer *renderer, const std::string &path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        return false;
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr)
        return false;
    // The format asked for matches the surface's, and a failed read skips the write but still
    // reaches the free below.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace rinkside::sdl
