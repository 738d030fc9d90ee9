#include "platform/sdl/renderer.h"

#include <cmath>

#include "platform/clip_art.h"
#include "platform/sdl/renderer_pixels.h"

// The renderer's retained layer: which parts of it a frame composes again,
// and composing them.
namespace rinkside::sdl {

using namespace pixels;
using platform::ControlKind;

void Renderer::ensureLayer() {
    if (layer_ && layerW_ == view_.outW && layerH_ == view_.outH)
        return;
    if (layer_)
        SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerFresh_ = false;
    if (!SDL_RenderTargetSupported(renderer_) || view_.outW <= 0 || view_.outH <= 0)
        return;
    layer_ = SDL_CreateTexture(renderer_, layerFormat_, SDL_TEXTUREACCESS_TARGET, view_.outW, view_.outH);
    layerW_ = view_.outW;
    layerH_ = view_.outH;
}

SDL_Rect Renderer::footprint(const platform::Rect &r) const {
    // Everything a control draws stays inside its box but for rounding
    // and the one pixel its text may overhang.
    SDL_FRect b = toPixels(r.x, r.y, r.w, r.h);
    int x0 = static_cast<int>(std::floor(b.x)) - 1, y0 = static_cast<int>(std::floor(b.y)) - 1;
    int x1 = static_cast<int>(std::ceil(b.x + b.w)) + 2, y1 = static_cast<int>(std::ceil(b.y + b.h)) + 2;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, view_.outW);
    y1 = std::min(y1, view_.outH);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A picture showing a clip's look draws its sprites at the look's first
// frame, wherever they lie.
std::vector<SpriteLook> Renderer::lookSprites(const ControlLook &c, const platform::ClipArt &look) {
    std::vector<SpriteLook> sprites;
    addClipSprites(sprites, look, c.rect.x, c.rect.y, 1, c.alpha, c.tint);
    return sprites;
}

// The output pixels a control may draw: its box, and each sprite of the
// look a picture shows, turned as it is.
void Renderer::footprintsOf(const ControlLook &c, std::vector<SDL_Rect> &out) const {
    out.push_back(footprint(c.rect));
    const platform::ClipArt *look = c.kind == ControlKind::Picture ? platform::findClipArt(c.art) : nullptr;
    if (look == nullptr)
        return;
    for (const SpriteLook &s : lookSprites(c, *look)) {
        double turn = s.rotation * M_PI / 180.0;
        double halfW = (std::abs(s.w * std::cos(turn)) + std::abs(s.h * std::sin(turn))) / 2;
        double halfH = (std::abs(s.w * std::sin(turn)) + std::abs(s.h * std::cos(turn))) / 2;
        double cx = s.x + s.w / 2, cy = s.y + s.h / 2;
        platform::Rect box{static_cast<int>(std::floor(cx - halfW)), static_cast<int>(std::floor(cy - halfH)),
                           static_cast<int>(std::ceil(2 * halfW)) + 1, static_cast<int>(std::ceil(2 * halfH)) + 1};
        out.push_back(footprint(box));
    }
}

SDL_Rect Renderer::footprintOf(const ControlLook &c) const {
    std::vector<SDL_Rect> parts;
    footprintsOf(c, parts);
    SDL_Rect all = parts.front();
    for (const SDL_Rect &r : parts)
        if (r.w > 0 && r.h > 0)
            all = unite(all, r);
    return all;
}

// The parts of the layer to compose again for `next`: the old and new
// footprints of every control that looks different. All of it (a single
// area the size of the output) for another backdrop, or when that is about
// as cheap.
std::vector<SDL_Rect> Renderer::changedAreas(const Scene &next) const {
    const SDL_Rect whole{0, 0, view_.outW, view_.outH};
    std::optional<std::vector<const ControlLook *>> changed = changedLooks(composed_, next);
    if (!changed)
        return {whole};
    std::vector<SDL_Rect> areas, sprites;
    for (const ControlLook *c : *changed)
        footprintsOf(*c, areas);
    std::erase_if(areas, [](const SDL_Rect &r) { return r.w <= 0 || r.h <= 0; });
    // A turned or stretched sprite is not drawn the same in part as whole,
    // so an area that cuts one of a picture's sprites grows to hold it.
    for (const ControlLook &c : next.controls)
        if (c.kind == ControlKind::Picture && c.alpha > 0 && platform::findClipArt(c.art) != nullptr) {
            std::size_t box = sprites.size();
            footprintsOf(c, sprites);
            sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(box)); // its box draws no sprite
        }
    for (bool again = true; again;) {
        again = false;
        for (SDL_Rect &a : areas)
            for (const SDL_Rect &s : sprites) {
                SDL_Rect within{};
                if (SDL_IntersectRect(&a, &s, &within) && !SDL_RectEquals(&within, &s)) {
                    a = unite(a, s);
                    again = true;
                }
            }
        // Areas that overlap become one where that composes no more pixels.
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                SDL_Rect u = unite(areas[i], areas[j]);
                if (intersects(areas[i], areas[j]) && pixelCount(u) <= pixelCount(areas[i]) + pixelCount(areas[j])) {
                    areas[i] = u;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    j = i;
                }
            }
    }
    long long area = 0;
    for (const SDL_Rect &r : areas)
        area += pixelCount(r);
    if (area * 2 > pixelCount(whole))
        return {whole};
    return areas;
}

void Renderer::compose(const Scene &scene, const std::vector<SDL_Rect> &areas) {
    if (layer_)
        SDL_SetRenderTarget(renderer_, layer_);
    if (areas.empty()) {
        composeArea(scene, nullptr);
        composedPixels_ += static_cast<long long>(view_.outW) * view_.outH;
    } else {
        for (const SDL_Rect &a : areas) {
            composeArea(scene, &a);
            composedPixels_ += static_cast<long long>(a.w) * a.h;
        }
    }
    area_.reset();
    setClip(nullptr);
    if (layer_)
        SDL_SetRenderTarget(renderer_, nullptr);
}

void Renderer::composeArea(const Scene &scene, const SDL_Rect *area) {
    if (area)
        area_ = *area;
    else
        area_.reset();
    setClip(area);
    SDL_Color clear = colorOf(kClearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    if (area) { // a clear ignores the clip
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, area);
    } else {
        SDL_RenderClear(renderer_);
    }
    if (!scene.background.empty())
        drawArt(scene.background, 0, 0, platform::kCanvasWidth, platform::kCanvasHeight, 1.0, std::nullopt);
    else
        fillRect(toPixels(0, 0, platform::kCanvasWidth, platform::kCanvasHeight), 0x16324F, 1.0);
    for (const ControlLook &c : scene.controls)
        if (area == nullptr || intersects(footprintOf(c), *area))
            drawControl(c);
}

void Renderer::setClip(const SDL_Rect *clip) { SDL_RenderSetClipRect(renderer_, clip); }

} // namespace rinkside::sdl
