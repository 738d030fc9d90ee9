// Draws the display model into an off-screen surface with SDL's software
// renderer and saves it as PNG: screenshots without a window.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"

namespace rinkside::sdl {

class Snapshotter {
  public:
    Snapshotter(Fonts &fonts, int width, int height);
    ~Snapshotter();
    Snapshotter(const Snapshotter &) = delete;
    Snapshotter &operator=(const Snapshotter &) = delete;

    // Throws std::runtime_error when the file cannot be written.
    void save(const platform::Display &display, const std::string &path);

  private:
    SDL_Surface *surface_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    std::unique_ptr<Renderer> draw_;
};

// Saves what a renderer shows now (before it is presented) as PNG.
bool saveRendererPng(SDL_Renderer *renderer, const std::string &path);

} // namespace rinkside::sdl
