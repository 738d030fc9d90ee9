// Draws the display model: the layout's backdrop, the controls by kind, and
// the run-time pictures and clips on top. The 800x480 canvas is scaled to
// the output with its aspect kept (letterboxed), and text and artwork are
// rasterized at the real output size, so they stay crisp at any size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/clip_art.h"
#include "platform/display.h"
#include "platform/sdl/art_files.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/state_looks.h"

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

// A sprite's place, size, turn and opacity at a clip frame: held before
// the first keyframe and after the last, straight lines in between.
platform::Keyframe tweenAt(const platform::SpriteTrack &track, int frame);

// The name of the topmost visible button at a canvas point, or "".
std::string buttonAt(const platform::Display &display, double cx, double cy);

class Renderer {
  public:
    Renderer(SDL_Renderer *renderer, Fonts &fonts);
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    // Draws a whole frame (without presenting it).
    void draw(const platform::Display &display, bool advertBanner);
    const View &view() const { return view_; }

  private:
    struct CachedTexture {
        SDL_Texture *texture = nullptr;
        int w = 0;
        int h = 0;
    };
    using TextKey = std::tuple<std::string, int, std::uint32_t, int, int>;
    using ArtKey = std::tuple<std::string, int, int>;

    SDL_FRect toPixels(double x, double y, double w, double h) const;
    const ArtFile &file(const std::string &name);
    void drawNineSlice(const CachedTexture &t, const ArtFile &f, const SDL_FRect &box);
    const CachedTexture *art(const std::string &name, double canvasW, double canvasH);
    const CachedTexture *text(const std::string &text, int px, std::uint32_t rgb, int wrapPx,
                              platform::TextAlign align);
    void drawArt(const std::string &name, double x, double y, double w, double h, double alpha,
                 std::optional<std::uint32_t> tint, double rotation = 0, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void drawText(const platform::ControlSpec &area, const std::string &text, std::uint32_t rgb, double alpha,
                  bool centerVertically);
    void drawControl(const platform::Control &c);
    void drawLooks(const AppliedLooks &looks, const std::string &ownArt, const platform::Rect &r, double alpha);
    void drawObject(const platform::RuntimeObject &o);
    // A clip's look at a frame, its box placed about (x, y).
    void drawLook(const platform::ClipArt &clip, double x, double y, int frame, double opacity,
                  std::optional<std::uint32_t> tint);
    void drawAdvert();
    void fillRect(const SDL_FRect &r, std::uint32_t rgb, double alpha);
    void trimCaches();

    SDL_Renderer *renderer_;
    Fonts &fonts_;
    View view_;
    std::map<TextKey, CachedTexture> textCache_;
    std::map<ArtKey, CachedTexture> artCache_;
    std::set<std::string> reportedMissing_;
    std::map<std::string, ArtFile> files_;
};

} // namespace rinkside::sdl
