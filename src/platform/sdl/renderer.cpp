/*
 * Turns a scene of the display into one frame on the SDL renderer. Both draw and drawIfChanged fit
 * the view to the output first and then pass a scene to drawScene, which composes the kept layer
 * where needed, copies it out and puts the sprites and the advert on top. Artwork and text go
 * through copy, which picks the cheapest way to the same pixels, while clip sprites are handed to
 * SDL directly. drawScene records what the layer and the output hold, and targetsLost and
 * deviceLost cancel those records so that the next frame is made in full.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/clip_art.h"
#include "platform/layout.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/renderer_pixels.h"

namespace rinkside::sdl {

using namespace pixels;
using platform::ControlKind;

View View::fit(int outW, int outH) {
    View v;
    v.outW = outW;
    v.outH = outH;
    // The tighter side decides: an output of 1000x480 gives min(1.25, 1) = 1, which leaves a bar
    // of 100 pixels on the left and on the right.
    v.scale = std::min(static_cast<double>(outW) / platform::kCanvasWidth,
                       static_cast<double>(outH) / platform::kCanvasHeight);
    v.offsetX = (outW - platform::kCanvasWidth * v.scale) / 2.0;
    v.offsetY = (outH - platform::kCanvasHeight * v.scale) / 2.0;
    return v;
}

bool View::toCanvas(double px, double py, double &cx, double &cy) const {
    // An output without width or height has scale 0, which cannot be divided by; cx and cy are
    // then left as they were.
    if (scale <= 0)
        return false;
    cx = (px - offsetX) / scale;
    cy = (py - offsetY) / scale;
    return cx >= 0 && cy >= 0 && cx < platform::kCanvasWidth && cy < platform::kCanvasHeight;
}

std::string buttonAt(const platform::Display &display, double cx, double cy) {
    const auto &controls = display.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const platform::Control &c = *it;
        // Only buttons are looked at, so a picture or text lying over a button does not hide it
        // from the pointer, and a fully faded button lets the one beneath it answer.
        if (c.design.kind != ControlKind::Button || c.alpha <= 0.0)
            continue;
        // The right and bottom edges are outside the box, so two buttons that touch never both
        // claim a point.
        if (cx >= c.rect.x && cx < c.rect.x + c.rect.w && cy >= c.rect.y && cy < c.rect.y + c.rect.h)
            return c.design.name;
    }
    return {};
}

Renderer::Renderer(SDL_Renderer *renderer, Fonts &fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A software renderer copies the layer to a window fastest in the
    // window's own format.
    if (SDL_Window *window = SDL_RenderGetWindow(renderer_); window && software_) {
        std::uint32_t format = SDL_GetWindowPixelFormat(window);
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)
            layerFormat_ = format;
    }
}

Renderer::~Renderer() {
    // Textures belong to the SDL renderer, so it has to outlive this object.
    cache_.clear();
    if (layer_)
        SDL_DestroyTexture(layer_);
}

void Renderer::targetsLost() {
    // The first flag makes drawScene compose the whole layer again; the second makes drawIfChanged
    // draw even when the scene is the same.
    layerFresh_ = false;
    shownFresh_ = false;
}

void Renderer::deviceLost() {
    cache_.clear();
    if (layer_)
        SDL_DestroyTexture(layer_);
    // Cleared so that the destructor does not destroy the same texture again.
    layer_ = nullptr;
    targetsLost();
}

SDL_FRect Renderer::toPixels(double x, double y, double w, double h) const {
    return SDL_FRect{static_cast<float>(view_.offsetX + x * view_.scale),
                     static_cast<float>(view_.offsetY + y * view_.scale), static_cast<float>(w * view_.scale),
                     static_cast<float>(h * view_.scale)};
}

void Renderer::fitOutput() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A view never fitted has width 0 and scale 1; the last test fits it even when the output is
    // 0x0 as well, which sets the scale to 0.
    if (w != view_.outW || h != view_.outH || view_.outW == 0)
        view_ = View::fit(w, h);
}

void Renderer::draw(const platform::Display &display, const WindowMarks &marks) {
    fitOutput();
    drawScene(sceneOf(display, marks));
}

bool Renderer::drawIfChanged(const platform::Display &display, const WindowMarks &marks) {
    fitOutput();
    // sceneShows is told nothing of the output size, so the size is compared here; otherwise a
    // resized window would keep its old frame.
    if (shownFresh_ && view_.outW == shownW_ && view_.outH == shownH_ && sceneShows(shown_, display, marks))
        return false;
    drawScene(sceneOf(display, marks));
    return true;
}

void Renderer::drawScene(Scene scene) {
    if (cache_.beginFrame(view_.scale)) {
        fonts_.closeAll(); // other sizes now
        returnFreedMemory();
    }
    // Reset here so that a frame which only copies the layer reports 0.
    composedPixels_ = 0;
    ensureLayer();
    if (layer_ == nullptr) {
        compose(scene, {}); // no layer to keep: the whole frame each time
    } else {
        // An empty list asks compose for the whole scene, so a list of changed areas that comes
        // back empty must not reach it: a frame without changes would then cost a full
        // composition.
        if (!layerFresh_) {
            compose(scene, {});
        } else if (std::vector<SDL_Rect> areas = changedAreas(scene); !areas.empty()) {
            compose(scene, areas);
        }
        // The layer replaces whatever the output held, bars included, so nothing of the last frame
        // shines through and no clearing is needed.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    }
    // Only what lies in the layer is recorded as composed. Sprites and marks are drawn over it, so
    // a change in them leaves the layer valid.
    composed_.layout = scene.layout;
    composed_.background = scene.background;
    composed_.controls = scene.controls;
    layerFresh_ = layer_ != nullptr;
    for (const SpriteLook &s : scene.sprites)
        drawSprite(s);
    if (scene.marks.advertBanner)
        drawAdvert();
    // The scene is moved away only now, after the sprites and marks were read from it.
    shown_ = std::move(scene);
    shownW_ = view_.outW;
    shownH_ = view_.outH;
    shownFresh_ = true;
    // Trimming waits until the drawing is done, so no texture goes while this frame still needs
    // it.
    cache_.trim();
}

void Renderer::copy(const std::string &key, const Texture &t, const SDL_Rect *src, const SDL_FRect &dst,
                    const Modulation &mod) {
    SDL_Rect whole{0, 0, t.w, t.h};
    SDL_Rect from = src ? *src : whole;
    SDL_Rect to = wholePixels(dst);
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0)
        return;
    const Texture *use = &t;
    // A software renderer takes a resized copy from a texture already made at the target size,
    // which then is the whole source. If that texture cannot be had, the original stays in use.
    if (software_ && (from.w != to.w || from.h != to.h)) {
        if (const Texture *s = stretched(key, t, from, to.w, to.h)) {
            use = s;
            from = SDL_Rect{0, 0, to.w, to.h};
        }
    }
    Uint8 alpha = alphaByte(mod.alpha);
    SDL_Color c = colorOf(mod.rgb);
    // Colour and alpha stay set on a texture, and cached textures are shared between draws, so
    // both are set on each copy, also when they change nothing. copySolidFirst relies on this.
    SDL_SetTextureColorMod(use->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(use->texture, alpha);
    bool blend = mod.blend == SDL_BLENDMODE_BLEND;
    bool plain = blend && alpha == 255 && mod.rgb == 0xFFFFFF;
    // Blending an opaque texture at full alpha gives the texture itself, so blending is switched
    // off for it. An additive copy keeps its mode, since it needs the pixels below.
    SDL_BlendMode mode = blend && use->opaque() && alpha == 255 ? SDL_BLENDMODE_NONE : mod.blend;
    if (!software_) {
        SDL_SetTextureBlendMode(use->texture, mode);
        SDL_RenderCopyF(renderer_, use->texture, &from, &dst);
    } else if (plain && use->solid.w > 0 && from.w == use->w && from.h == use->h) {
        // The solid box is counted in the pixels of the whole texture, so a copy of just a part
        // cannot go this way.
        copySolidFirst(*use, to);
    } else {
        SDL_SetTextureBlendMode(use->texture, mode);
        SDL_RenderCopy(renderer_, use->texture, &from, &to);
    }
}

// A whole texture copied unmodulated: its fully opaque part is a plain
// copy, only the rest around it is blended. The same pixels as blending it
// all, for blending a fully opaque pixel puts it as it is.
void Renderer::copySolidFirst(const Texture &t, const SDL_Rect &to) {
    const SDL_Rect &s = t.solid;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    SDL_Rect inner{to.x + s.x, to.y + s.y, s.w, s.h};
    SDL_RenderCopy(renderer_, t.texture, &s, &inner);
    if (t.opaque())
        return;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // The four strips do not overlap, for a translucent pixel blended twice would come out too
    // strong. A 100x40 texture with a solid box of 80x30 at (10, 5) leaves 100x5 above and below
    // and 10x30 on either side.
    const SDL_Rect around[] = {{0, 0, t.w, s.y},
                               {0, s.y + s.h, t.w, t.h - s.y - s.h},
                               {0, s.y, s.x, s.h},
                               {s.x + s.w, s.y, t.w - s.x - s.w, s.h}};
    for (const SDL_Rect &part : around) {
        if (part.w <= 0 || part.h <= 0)
            continue;
        SDL_Rect at{to.x + part.x, to.y + part.y, part.w, part.h};
        SDL_RenderCopy(renderer_, t.texture, &part, &at);
    }
}

// A frame drawn at any size keeps its corners and borders: the artwork is
// rasterized at its own shape and cut in nine, the corners drawn as they
// are, the edges and the middle stretched.
void Renderer::drawNineSlice(const std::string &key, const Texture &t, const ArtFile &f, const SDL_FRect &box,
                             const Modulation &mod) {
    // Counted in the artwork's own units: a frame of 40x100 gives min(32, 18, 48) = 18, which
    // leaves a middle of 4x64.
    double slice = std::min({32.0, f.w / 2 - 2, f.h / 2 - 2}); // a middle to stretch
    // The same slice in texture pixels, as the texture may be larger or smaller than the artwork's
    // own size.
    float sx = static_cast<float>(slice * t.w / f.w), sy = static_cast<float>(slice * t.h / f.h);
    float d = static_cast<float>(slice * view_.scale);
    // In a box too small for two corners each takes half: at 50 pixels wide and a corner of 32, dx
    // is 25, and the middle column has no width and is skipped below.
    float dx = std::min(d, box.w / 2), dy = std::min(d, box.h / 2);
    float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    const float srcX[4] = {0, sx, tw - sx, tw}, srcY[4] = {0, sy, th - sy, th};
    // Whole pixels, so neighbouring pieces meet without a seam.
    const float dstX[4] = {std::round(box.x), std::round(box.x + dx), std::round(box.x + box.w - dx),
                           std::round(box.x + box.w)};
    const float dstY[4] = {std::round(box.y), std::round(box.y + dy), std::round(box.y + box.h - dy),
                           std::round(box.y + box.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{static_cast<int>(std::lround(srcX[col])), static_cast<int>(std::lround(srcY[row])), 0, 0};
            // Sizes are differences of rounded edges, so neighbouring source pieces neither
            // overlap nor leave out a column of pixels.
            src.w = static_cast<int>(std::lround(srcX[col + 1])) - src.x;
            src.h = static_cast<int>(std::lround(srcY[row + 1])) - src.y;
            SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                copy(key, t, &src, dst, mod);
        }
}

void Renderer::fillRect(const SDL_FRect &r, std::uint32_t rgb, double alpha) {
    SDL_Color c = colorOf(rgb);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alphaByte(alpha));
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::drawArt(const std::string &name, double x, double y, double w, double h, double alpha,
                       std::optional<std::uint32_t> tint, SDL_BlendMode blend) {
    if (name.empty() || alpha <= 0 || w <= 0 || h <= 0)
        return;
    SDL_FRect box = toPixels(x, y, w, h);
    Modulation mod{tint.value_or(0xFFFFFF), alpha, blend};
    const ArtFile &f = file(name);
    std::string key;
    if (f.stretch) {
        // Asked for at the artwork's own size and not the box's, so boxes of different sizes can
        // share one texture. Without that texture the artwork is tried at the box's size like any
        // other.
        if (const Texture *frame = art(name, f.w, f.h, key)) {
            drawNineSlice(key, *frame, f, box, mod);
            return;
        }
    }
    const Texture *t = art(name, w, h, key);
    if (t == nullptr) {
        fillRect(box, 0xFF00FF, 0.5 * alpha); // visibly missing
        return;
    }
    // Artwork that keeps its aspect sits centred in its box.
    SDL_FRect dst{box.x + (box.w - static_cast<float>(t->w)) / 2, box.y + (box.h - static_cast<float>(t->h)) / 2,
                  static_cast<float>(t->w), static_cast<float>(t->h)};
    copy(key, *t, nullptr, dst, mod);
}

void Renderer::drawText(const platform::ControlSpec &area, const std::string &s, std::uint32_t rgb, double alpha,
                        bool centerVertically) {
    if (s.empty() || alpha <= 0)
        return;
    int px = fontPixels(area.fontSize, view_.scale);
    SDL_FRect box = toPixels(area.x, area.y, area.w, area.h);
    // A width of 0 means no wrapping, so a wrapping box narrower than a pixel is given 1.
    int wrapPx = area.wrap ? std::max(1, static_cast<int>(box.w)) : 0;
    std::string key;
    const Texture *t = text(shownText(s), px, rgb, wrapPx, area.align, key);
    if (t == nullptr)
        return;
    float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    if (!area.wrap) { // a run-time text too long for its box shrinks to fit
        // Width and height shrink by one factor to keep the shape of the letters, and the placing
        // below works with the shrunk size.
        float shrink = static_cast<float>(shrinkToFit(w, box.w));
        w *= shrink;
        h *= shrink;
    }
    float x = box.x;
    if (area.align == platform::TextAlign::Center)
        x = box.x + (box.w - w) / 2;
    else if (area.align == platform::TextAlign::Right)
        x = box.x + box.w - w;
    // Only a wrapping text can start at the top of its box; a single line is centred whatever the
    // caller asks.
    float y = (centerVertically || !area.wrap) ? box.y + (box.h - h) / 2 : box.y;
    SDL_FRect dst{std::round(x), std::round(y), w, h};
    // The extra pixel makes up for rounding the left and top down: a box from 10.9 and 20.2 wide
    // ends at 31.1, but 10 + 21 would cut it at 31.
    SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                  static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1};
    // While part of the layer is composed, the text must also stay inside that part, or it would
    // be blended a second time over pixels that are kept.
    if (area_ && !SDL_IntersectRect(&clip, &*area_, &clip))
        return;
    setClip(&clip);
    // The colour already went into the text's texture, so white leaves it as it is and only the
    // alpha counts.
    copy(key, *t, nullptr, dst, Modulation{0xFFFFFF, alpha});
    // Whatever is drawn next is again held to the part being composed, or to nothing when all of
    // it is.
    setClip(area_ ? &*area_ : nullptr);
}

void Renderer::drawControl(const ControlLook &c) {
    // This has to come before drawLooks, whose overlays ignore the control's alpha and would show
    // on an invisible control.
    if (c.alpha <= 0)
        return;
    platform::ControlSpec design;
    design.kind = c.kind;
    design.art = c.art;
    design.fontSize = c.fontSize;
    design.align = c.align;
    design.wrap = c.wrap;
    design.color = c.color;
    const platform::Rect &r = c.rect;
    switch (design.kind) {
    case ControlKind::Button: {
        if (!c.art.empty()) {
            drawArt(c.art, r.x, r.y, r.w, r.h, c.alpha, c.tint);
        } else {
            fillRect(toPixels(r.x, r.y, r.w, r.h), c.fill.value_or(0x2A5DA8), c.alpha);
        }
        drawLooks(c, c.art);
        // The artwork, the looks and the text go down in this order so that no overlay covers the
        // words.
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, c.textColor.value_or(design.color), c.alpha, true);
        break;
    }
    case ControlKind::Text: {
        std::uint32_t color = design.color;
        // With artwork the tint colours the artwork; without it the control's own tint colours the
        // words, unless a text colour is set.
        if (!c.art.empty())
            drawArt(c.art, r.x, r.y, r.w, r.h, c.alpha, c.tint);
        else if (c.ownTint)
            color = *c.ownTint;
        drawLooks(c, c.art);
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, c.textColor.value_or(color), c.alpha, false);
        break;
    }
    case ControlKind::Picture:
        // A picture whose artwork name is registered as a clip look is drawn as that look's
        // sprites, not from a file of that name.
        if (const platform::ClipArt *look = platform::findClipArt(c.art)) {
            for (const SpriteLook &s : lookSprites(c, *look))
                drawSprite(s);
            drawLooks(c, ""); // a registered look has no file to lighten
        } else {
            if (!c.art.empty())
                drawArt(c.art, r.x, r.y, r.w, r.h, c.alpha, c.tint);
            else if (c.fill)
                fillRect(toPixels(r.x, r.y, r.w, r.h), *c.fill, c.alpha);
            drawLooks(c, c.art);
        }
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, c.textColor.value_or(design.color), c.alpha, true);
        break;
    case ControlKind::Panel:
        if (!c.art.empty()) {
            drawArt(c.art, r.x, r.y, r.w, r.h, c.alpha, c.tint);
        } else {
            // A panel without artwork is at most three quarters opaque, so what lies behind it
            // stays visible.
            fillRect(toPixels(r.x, r.y, r.w, r.h), c.fill.value_or(0x0B1B33), 0.75 * c.alpha);
        }
        drawLooks(c, c.art);
        break;
    }
}

// Between a control's own artwork and its text: its own artwork once more,
// added to lighten it, then the overlays of its states at full strength,
// also over a faded control.
void Renderer::drawLooks(const ControlLook &c, const std::string &ownArt) {
    const platform::Rect &r = c.rect;
    // The added light fades with the control: lighten 0.2 at alpha 0.5 adds the artwork at 0.1.
    if (c.lighten > 0 && !ownArt.empty())
        drawArt(ownArt, r.x, r.y, r.w, r.h, c.lighten * c.alpha, std::nullopt, SDL_BLENDMODE_ADD);
    for (const std::string &art : c.overlays)
        drawArt(art, r.x, r.y, r.w, r.h, 1.0, std::nullopt);
}

void Renderer::drawSprite(const SpriteLook &s) {
    if (!s.clipSprite) {
        drawArt(s.art, s.x, s.y, s.w, s.h, s.alpha, s.tint);
        return;
    }
    std::string key;
    // The raster size is given apart from the drawn size, so a sprite can grow or shrink on one
    // texture while SDL does the scaling.
    const Texture *t = art(s.art, s.rasterW, s.rasterH, key);
    SDL_FRect dst = toPixels(s.x, s.y, s.w, s.h);
    if (t == nullptr) {
        fillRect(dst, 0xFF00FF, 0.5 * s.alpha);
        return;
    }
    SDL_Color c = colorOf(s.tint.value_or(0xFFFFFF));
    // This path goes round copy, so it sets colour, alpha and blending itself; the texture may
    // still carry those of an earlier draw.
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, alphaByte(s.alpha));
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    // A rotated sprite turns about the centre of its box, clockwise and in degrees.
    if (s.rotation == 0)
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, s.rotation, nullptr, SDL_FLIP_NONE);
}

void Renderer::drawAdvert() {
    // The advert stand-in: a small banner in its corner of the message band.
    platform::ControlSpec area;
    area.x = platform::kAdvertLeft;
    area.y = platform::kAdvertTop;
    area.w = platform::kAdvertWidth;
    area.h = platform::kAdvertHeight;
    area.fontSize = 14;
    area.align = platform::TextAlign::Center;
    area.wrap = true;
    SDL_FRect box = toPixels(area.x, area.y, area.w, area.h);
    // The fill comes before the outline, which it would otherwise cover.
    fillRect(box, 0xF4F1E6, 0.96);
    SDL_SetRenderDrawColor(renderer_, 0xC8, 0x3A, 0x2E, 255);
    SDL_RenderDrawRectF(renderer_, &box);
    // The text wraps, so it would start at the top of the banner if vertical centring were not
    // asked for.
    drawText(area, "Advert\nyour banner here", 0x333333, 1.0, true);
}

} // namespace rinkside::sdl
