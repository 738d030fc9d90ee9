#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/clip_art.h"
#include "platform/layout.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/state_looks.h"

namespace rinkside::sdl {

using platform::ControlKind;

namespace {

constexpr std::size_t kTextCacheLimit = 600;
constexpr std::size_t kArtCacheLimit = 400;

SDL_Color colorOf(std::uint32_t rgb) {
    return SDL_Color{static_cast<Uint8>((rgb >> 16) & 255), static_cast<Uint8>((rgb >> 8) & 255),
                     static_cast<Uint8>(rgb & 255), 255};
}

Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5); }

} // namespace

platform::Keyframe tweenAt(const platform::SpriteTrack &track, int frame) {
    if (track.keys.empty())
        return {};
    if (frame <= track.keys.front().frame)
        return track.keys.front();
    for (std::size_t i = 0; i + 1 < track.keys.size(); ++i) {
        const platform::Keyframe &a = track.keys[i], &b = track.keys[i + 1];
        if (frame < a.frame || frame > b.frame)
            continue;
        double t = b.frame == a.frame ? 1.0 : static_cast<double>(frame - a.frame) / (b.frame - a.frame);
        platform::Keyframe k;
        k.frame = frame;
        k.x = a.x + (b.x - a.x) * t;
        k.y = a.y + (b.y - a.y) * t;
        k.scale = a.scale + (b.scale - a.scale) * t;
        k.rotation = a.rotation + (b.rotation - a.rotation) * t;
        k.alpha = a.alpha + (b.alpha - a.alpha) * t;
        return k;
    }
    return track.keys.back();
}

View View::fit(int outW, int outH) {
    View v;
    v.outW = outW;
    v.outH = outH;
    v.scale = std::min(static_cast<double>(outW) / platform::kCanvasWidth,
                       static_cast<double>(outH) / platform::kCanvasHeight);
    v.offsetX = (outW - platform::kCanvasWidth * v.scale) / 2.0;
    v.offsetY = (outH - platform::kCanvasHeight * v.scale) / 2.0;
    return v;
}

bool View::toCanvas(double px, double py, double &cx, double &cy) const {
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
        if (c.design.kind != ControlKind::Button || c.alpha <= 0.0)
            continue;
        if (cx >= c.rect.x && cx < c.rect.x + c.rect.w && cy >= c.rect.y && cy < c.rect.y + c.rect.h)
            return c.design.name;
    }
    return {};
}

Renderer::Renderer(SDL_Renderer *renderer, Fonts &fonts) : renderer_(renderer), fonts_(fonts) {}

Renderer::~Renderer() {
    for (auto &[k, t] : textCache_)
        SDL_DestroyTexture(t.texture);
    for (auto &[k, t] : artCache_)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
}

SDL_FRect Renderer::toPixels(double x, double y, double w, double h) const {
    return SDL_FRect{static_cast<float>(view_.offsetX + x * view_.scale),
                     static_cast<float>(view_.offsetY + y * view_.scale), static_cast<float>(w * view_.scale),
                     static_cast<float>(h * view_.scale)};
}

void Renderer::trimCaches() {
    // Cheap and simple: when a cache grows past its bound (a resize, many
    // changing texts), start it afresh.
    if (textCache_.size() > kTextCacheLimit) {
        for (auto &[k, t] : textCache_)
            SDL_DestroyTexture(t.texture);
        textCache_.clear();
    }
    if (artCache_.size() > kArtCacheLimit) {
        for (auto &[k, t] : artCache_)
            if (t.texture)
                SDL_DestroyTexture(t.texture);
        artCache_.clear();
    }
}

const Renderer::CachedTexture *Renderer::art(const std::string &name, double canvasW, double canvasH) {
    int pw = std::max(1, static_cast<int>(std::lround(canvasW * view_.scale)));
    int ph = std::max(1, static_cast<int>(std::lround(canvasH * view_.scale)));
    ArtKey key{name, pw, ph};
    auto it = artCache_.find(key);
    if (it != artCache_.end())
        return it->second.texture ? &it->second : nullptr;
    CachedTexture &entry = artCache_[key];
    const ArtFile &f = file(name);
    if (!f.found)
        return nullptr;
    std::string path = artFile(name);
    std::string svg = sizedSvg(f, pw, ph, canvasW, canvasH);
    SDL_RWops *rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface *surface = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (surface == nullptr) {
        if (reportedMissing_.insert(path).second)
            std::cerr << "rinkside: cannot read artwork file " << path << ": " << IMG_GetError() << "\n";
        return nullptr;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.w = surface->w;
    entry.h = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture)
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture ? &entry : nullptr;
}

const ArtFile &Renderer::file(const std::string &name) {
    auto it = files_.find(name);
    if (it != files_.end())
        return it->second;
    ArtFile &f = files_[name];
    std::string path = artFile(name), error;
    if (!readArtFile(path, f, error) && reportedMissing_.insert(path).second)
        std::cerr << "rinkside: cannot read artwork file " << path << ": " << error << "\n";
    return f;
}

// A frame drawn at any size keeps its corners and borders: the artwork is
// rasterized at its own shape and cut in nine, the corners drawn as they
// are, the edges and the middle stretched.
void Renderer::drawNineSlice(const CachedTexture &t, const ArtFile &f, const SDL_FRect &box) {
    double slice = std::min({32.0, f.w / 2 - 2, f.h / 2 - 2}); // a middle to stretch
    float sx = static_cast<float>(slice * t.w / f.w), sy = static_cast<float>(slice * t.h / f.h);
    float d = static_cast<float>(slice * view_.scale);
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
            src.w = static_cast<int>(std::lround(srcX[col + 1])) - src.x;
            src.h = static_cast<int>(std::lround(srcY[row + 1])) - src.y;
            SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                SDL_RenderCopyF(renderer_, t.texture, &src, &dst);
        }
}

const Renderer::CachedTexture *Renderer::text(const std::string &s, int px, std::uint32_t rgb, int wrapPx,
                                              platform::TextAlign align) {
    TextKey key{s, px, rgb, wrapPx, static_cast<int>(align)};
    auto it = textCache_.find(key);
    if (it != textCache_.end())
        return &it->second;
    SDL_Surface *surface = fonts_.render(s, px, colorOf(rgb), wrapPx, align);
    if (surface == nullptr)
        return nullptr;
    CachedTexture entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.w = surface->w;
    entry.h = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &(textCache_[key] = entry);
}

void Renderer::fillRect(const SDL_FRect &r, std::uint32_t rgb, double alpha) {
    SDL_Color c = colorOf(rgb);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alphaByte(alpha));
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::drawArt(const std::string &name, double x, double y, double w, double h, double alpha,
                       std::optional<std::uint32_t> tint, double rotation, SDL_BlendMode blend) {
    if (name.empty() || alpha <= 0 || w <= 0 || h <= 0)
        return;
    SDL_FRect box = toPixels(x, y, w, h);
    const ArtFile &f = file(name);
    if (f.stretch && rotation == 0) {
        const CachedTexture *frame = art(name, f.w, f.h);
        if (frame != nullptr) {
            SDL_Color c = colorOf(tint.value_or(0xFFFFFF));
            SDL_SetTextureColorMod(frame->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(frame->texture, alphaByte(alpha));
            SDL_SetTextureBlendMode(frame->texture, blend);
            drawNineSlice(*frame, f, box);
            SDL_SetTextureBlendMode(frame->texture, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    const CachedTexture *t = art(name, w, h);
    if (t == nullptr) {
        fillRect(box, 0xFF00FF, 0.5 * alpha); // visibly missing
        return;
    }
    // Artwork that keeps its aspect sits centred in its box.
    SDL_FRect dst{box.x + (box.w - static_cast<float>(t->w)) / 2, box.y + (box.h - static_cast<float>(t->h)) / 2,
                  static_cast<float>(t->w), static_cast<float>(t->h)};
    SDL_Color c = colorOf(tint.value_or(0xFFFFFF));
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, alphaByte(alpha));
    SDL_SetTextureBlendMode(t->texture, blend);
    SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
}

void Renderer::drawText(const platform::ControlSpec &area, const std::string &s, std::uint32_t rgb, double alpha,
                        bool centerVertically) {
    if (s.empty() || alpha <= 0)
        return;
    int px = fontPixels(area.fontSize, view_.scale);
    SDL_FRect box = toPixels(area.x, area.y, area.w, area.h);
    int wrapPx = area.wrap ? std::max(1, static_cast<int>(box.w)) : 0;
    const CachedTexture *t = text(shownText(s), px, rgb, wrapPx, area.align);
    if (t == nullptr)
        return;
    float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    if (!area.wrap) { // a run-time text too long for its box shrinks to fit
        float shrink = static_cast<float>(shrinkToFit(w, box.w));
        w *= shrink;
        h *= shrink;
    }
    float x = box.x;
    if (area.align == platform::TextAlign::Center)
        x = box.x + (box.w - w) / 2;
    else if (area.align == platform::TextAlign::Right)
        x = box.x + box.w - w;
    float y = (centerVertically || !area.wrap) ? box.y + (box.h - h) / 2 : box.y;
    SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                  static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureAlphaMod(t->texture, alphaByte(alpha));
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::drawControl(const platform::Control &c) {
    const platform::ControlSpec &design = c.design;
    AppliedLooks looks = appliedLooks(c);
    if (c.alpha <= 0 || looks.hidden)
        return;
    platform::Rect r = c.rect;
    r.y += looks.shiftY;
    platform::ArtShown shown = platform::artShown(c);
    if (looks.tint)
        shown.tint = looks.tint;
    std::optional<std::uint32_t> fill = looks.tint ? looks.tint : c.tint;
    switch (design.kind) {
    case ControlKind::Button: {
        if (!shown.art.empty()) {
            drawArt(shown.art, r.x, r.y, r.w, r.h, c.alpha, shown.tint);
        } else {
            fillRect(toPixels(r.x, r.y, r.w, r.h), fill.value_or(0x2A5DA8), c.alpha);
        }
        drawLooks(looks, shown.art, r, c.alpha);
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, looks.textColor.value_or(design.color), c.alpha, true);
        break;
    }
    case ControlKind::Text: {
        std::uint32_t color = design.color;
        if (!shown.art.empty())
            drawArt(shown.art, r.x, r.y, r.w, r.h, c.alpha, shown.tint);
        else if (c.tint)
            color = *c.tint;
        drawLooks(looks, shown.art, r, c.alpha);
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, looks.textColor.value_or(color), c.alpha, false);
        break;
    }
    case ControlKind::Picture:
        if (const platform::ClipArt *look = platform::findClipArt(shown.art)) {
            drawLook(*look, r.x, r.y, 1, c.alpha, shown.tint);
            drawLooks(looks, "", r, c.alpha); // a registered look has no file to lighten
        } else {
            if (!shown.art.empty())
                drawArt(shown.art, r.x, r.y, r.w, r.h, c.alpha, shown.tint);
            else if (fill)
                fillRect(toPixels(r.x, r.y, r.w, r.h), *fill, c.alpha);
            drawLooks(looks, shown.art, r, c.alpha);
        }
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, looks.textColor.value_or(design.color), c.alpha, true);
        break;
    case ControlKind::Panel:
        if (!shown.art.empty()) {
            drawArt(shown.art, r.x, r.y, r.w, r.h, c.alpha, shown.tint);
        } else {
            fillRect(toPixels(r.x, r.y, r.w, r.h), fill.value_or(0x0B1B33), 0.75 * c.alpha);
        }
        drawLooks(looks, shown.art, r, c.alpha);
        break;
    }
}

// Between a control's own artwork and its text: its own artwork once more,
// added to lighten it, then the overlays of its states at full strength,
// also over a faded control.
void Renderer::drawLooks(const AppliedLooks &looks, const std::string &ownArt, const platform::Rect &r, double alpha) {
    if (looks.lighten > 0 && !ownArt.empty())
        drawArt(ownArt, r.x, r.y, r.w, r.h, looks.lighten * alpha, std::nullopt, 0, SDL_BLENDMODE_ADD);
    for (const std::string &art : looks.overlays)
        drawArt(art, r.x, r.y, r.w, r.h, 1.0, std::nullopt);
}

void Renderer::drawObject(const platform::RuntimeObject &o) {
    if (o.alpha <= 0)
        return;
    const platform::ClipArt *clip = platform::findClipArt(o.className);
    if (clip == nullptr) {
        drawArt(o.className, o.rect.x, o.rect.y, o.rect.w, o.rect.h, o.alpha, o.tint);
        return;
    }
    drawLook(*clip, o.rect.x, o.rect.y, o.frame, o.alpha, o.tint);
}

void Renderer::drawLook(const platform::ClipArt &clip, double x, double y, int frame, double opacity,
                        std::optional<std::uint32_t> tint) {
    for (const platform::SpriteTrack &track : clip.tracks) {
        if (track.keys.empty())
            continue;
        platform::Keyframe k = tweenAt(track, frame);
        double alpha = k.alpha * opacity;
        if (alpha <= 0 || k.scale <= 0)
            continue;
        // Rasterized once, at the largest size the keyframes give it, so a
        // sprite that grows is never a scaled-up bitmap.
        double largest = 1.0;
        for (const platform::Keyframe &key : track.keys)
            largest = std::max(largest, std::min(key.scale, 4.0));
        const CachedTexture *t = art(track.art, track.w * largest, track.h * largest);
        double w = track.w * k.scale, h = track.h * k.scale;
        SDL_FRect dst = toPixels(x + clip.x + k.x, y + clip.y + k.y, w, h);
        if (t == nullptr) {
            fillRect(dst, 0xFF00FF, 0.5 * alpha);
            continue;
        }
        SDL_Color c = colorOf(tint.value_or(0xFFFFFF));
        SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->texture, alphaByte(alpha));
        SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, k.rotation, nullptr, SDL_FLIP_NONE);
    }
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
    fillRect(box, 0xF4F1E6, 0.96);
    SDL_SetRenderDrawColor(renderer_, 0xC8, 0x3A, 0x2E, 255);
    SDL_RenderDrawRectF(renderer_, &box);
    drawText(area, "Advert\nyour banner here", 0x333333, 1.0, true);
}

void Renderer::draw(const platform::Display &display, bool advertBanner) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = View::fit(w, h);
    trimCaches();
    SDL_SetRenderDrawColor(renderer_, 0x0A, 0x0F, 0x18, 255);
    SDL_RenderClear(renderer_);
    if (const platform::ScreenLayout *layout = display.layout(); layout && !layout->background.empty())
        drawArt(layout->background, 0, 0, platform::kCanvasWidth, platform::kCanvasHeight, 1.0, std::nullopt);
    else
        fillRect(toPixels(0, 0, platform::kCanvasWidth, platform::kCanvasHeight), 0x16324F, 1.0);
    for (const platform::Control &c : display.controls())
        if (display.drawn(c))
            drawControl(c);
    for (const platform::RuntimeObject &o : display.objects())
        drawObject(o);
    if (advertBanner)
        drawAdvert();
}

} // namespace rinkside::sdl
