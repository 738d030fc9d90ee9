// Draws the display model: the layout's backdrop, the controls by kind, and
// the run-time pictures and clips on top. The 800x480 canvas is scaled to
// the output with its aspect kept (letterboxed), and text and artwork are
// rasterized at the real output size, so they stay crisp at any size.
//
// The backdrop and the controls are composed in a layer the size of the
// output that the renderer keeps from frame to frame; a frame is one opaque
// copy of the layer with the run-time pictures and the window's marks on
// top. Where the look of controls changed, the layer is composed again
// inside their old and new boxes only. So that a part composed inside a box
// holds the very pixels a whole composition would, every copy into the
// layer is drawn at its own size: on a software renderer a stretched copy
// is made once, at the size it is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clip_art.h"
#include "platform/display.h"
#include "platform/sdl/art_files.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/raster_store.h"
#include "platform/sdl/scene.h"
#include "platform/sdl/texture_cache.h"

namespace rinkside::sdl {

// Canvas to output pixels.
struct View {
    double scale = 1.0;
    double offsetX = 0;
    double offsetY = 0;
    int outW = 0;
    int outH = 0;

    static View fit(int outW, int outH);
    // Canvas coordinates of an output pixel; false when it is in the bars.
    bool toCanvas(double px, double py, double &cx, double &cy) const;
};

// The name of the topmost visible button at a canvas point, or "".
std::string buttonAt(const platform::Display &display, double cx, double cy);

class Renderer {
  public:
    // What the textures the renderer keeps may take, beyond those the frame
    // on show uses.
    static constexpr std::size_t kCacheBudgetBytes = 48u << 20;

    Renderer(SDL_Renderer *renderer, Fonts &fonts);
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    // Draws a whole frame (without presenting it).
    void draw(const platform::Display &display, const WindowMarks &marks = {});
    void draw(const platform::Display &display, bool advertBanner) { draw(display, WindowMarks{advertBanner}); }
    // Draws a frame only if it would differ from the last one drawn, at the
    // same output size; returns whether it drew.
    bool drawIfChanged(const platform::Display &display, const WindowMarks &marks = {});
    // Rasterizes, ahead of need and within the cache's budget, one piece of
    // the artwork a clip may show at the current scale, so that a clip's
    // first frames draw without waiting for it. For the time between
    // frames; returns false once nothing is left to prepare.
    bool prepareAhead();
    // The layer's pixels are gone (SDL_RENDER_TARGETS_RESET), or every
    // texture is (SDL_RENDER_DEVICE_RESET).
    void targetsLost();
    void deviceLost();

    // Leaves a copy of every surface the renderer makes in `store`, or
    // takes a surface from it before making one (nullptr: neither).
    void keepSurfacesIn(RasterStore *store) { keepIn_ = store; }
    void takeSurfacesFrom(RasterStore *store) { takeFrom_ = store; }

    const View &view() const { return view_; }
    std::size_t cachedBytes() const { return cache_.bytes(); }
    // Output pixels the last frame composed in the layer (0: it only copied).
    long long composedPixels() const { return composedPixels_; }

  private:
    using Texture = TextureCache::Entry;
    struct Modulation {
        std::uint32_t rgb = 0xFFFFFF;
        double alpha = 1.0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };

    void fitOutput();
    void drawScene(Scene scene);
    static void returnFreedMemory();
    void ensureLayer();
    std::vector<SDL_Rect> changedAreas(const Scene &next) const;
    SDL_Rect footprint(const platform::Rect &r) const;
    void footprintsOf(const ControlLook &c, std::vector<SDL_Rect> &out) const;
    SDL_Rect footprintOf(const ControlLook &c) const;
    static std::vector<SpriteLook> lookSprites(const ControlLook &c, const platform::ClipArt &look);
    void compose(const Scene &scene, const std::vector<SDL_Rect> &areas);
    void composeArea(const Scene &scene, const SDL_Rect *area);

    SDL_FRect toPixels(double x, double y, double w, double h) const;
    const ArtFile &file(const std::string &name);
    const Texture *art(const std::string &name, double canvasW, double canvasH, std::string &key);
    const Texture *text(const std::string &text, int px, std::uint32_t rgb, int wrapPx, platform::TextAlign align,
                        std::string &key);
    SDL_Surface *prepared(const std::string &key);
    const Texture *upload(const std::string &key, SDL_Surface *surface, bool findSolid);
    const Texture *stretched(const std::string &key, const Texture &t, const SDL_Rect &src, int w, int h);
    void copy(const std::string &key, const Texture &t, const SDL_Rect *src, const SDL_FRect &dst,
              const Modulation &mod);
    void copySolidFirst(const Texture &t, const SDL_Rect &to);
    void drawNineSlice(const std::string &key, const Texture &t, const ArtFile &f, const SDL_FRect &box,
                       const Modulation &mod);
    void drawArt(const std::string &name, double x, double y, double w, double h, double alpha,
                 std::optional<std::uint32_t> tint, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void drawText(const platform::ControlSpec &area, const std::string &text, std::uint32_t rgb, double alpha,
                  bool centerVertically);
    void drawControl(const ControlLook &c);
    void drawLooks(const ControlLook &c, const std::string &ownArt);
    void drawSprite(const SpriteLook &s);
    void drawAdvert();
    void fillRect(const SDL_FRect &r, std::uint32_t rgb, double alpha);
    void setClip(const SDL_Rect *clip);

    SDL_Renderer *renderer_;
    Fonts &fonts_;
    bool software_ = false;
    std::uint32_t layerFormat_ = SDL_PIXELFORMAT_ARGB8888;
    View view_;
    TextureCache cache_{kCacheBudgetBytes};
    RasterStore *keepIn_ = nullptr;
    RasterStore *takeFrom_ = nullptr;
    std::set<std::string> reportedMissing_;
    std::map<std::string, ArtFile> files_;

    // The layer, the scene its controls show, and the part being composed
    // (nullopt: all of it).
    SDL_Texture *layer_ = nullptr;
    int layerW_ = 0, layerH_ = 0;
    bool layerFresh_ = false;
    Scene composed_;
    std::optional<SDL_Rect> area_;
    long long composedPixels_ = 0;
    // Clip artwork prepared ahead, as far as prepareAhead has gone.
    double preparedScale_ = 0;
    std::size_t preparedClips_ = 0;
    bool preparedAll_ = false;
    // The scene of the last frame drawn, at its output size.
    Scene shown_;
    int shownW_ = -1, shownH_ = -1;
    bool shownFresh_ = false;
};

} // namespace rinkside::sdl
