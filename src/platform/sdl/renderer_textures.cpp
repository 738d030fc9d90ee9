#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <iostream>

#include "platform/clip_art.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/renderer_pixels.h"

// The renderer's textures: artwork rasterized and texts rendered once into
// the cache, stretched copies, and clip artwork prepared ahead.
namespace rinkside::sdl {

using namespace pixels;

namespace {

// The surface as the target's pixel format wants it: SVG art arrives with
// its bytes in another order, which every blend would have to convert.
SDL_Surface *forTarget(SDL_Surface *surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return surface;
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return argb;
}

// The largest rectangle about the middle of an ARGB8888 surface whose
// pixels are all fully opaque: the middle row's opaque run, grown up and
// down while whole rows of it stay opaque. Empty when the middle pixel is
// not opaque.
SDL_Rect solidPart(const SDL_Surface *s) {
    auto opaque = [s](int x, int y) {
        const auto *row = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(s->pixels) + y * s->pitch);
        return (row[x] >> 24) == 0xFF;
    };
    int cx = s->w / 2, cy = s->h / 2;
    if (s->w <= 0 || s->h <= 0 || !opaque(cx, cy))
        return {};
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && opaque(x0 - 1, cy))
        --x0;
    while (x1 < s->w && opaque(x1, cy))
        ++x1;
    auto rowOpaque = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y))
                return false;
        return true;
    };
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && rowOpaque(y0 - 1))
        --y0;
    while (y1 < s->h && rowOpaque(y1))
        ++y1;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

std::string artKey(const std::string &name, int pw, int ph) {
    return "art:" + name + ":" + std::to_string(pw) + "x" + std::to_string(ph);
}

std::string rectKey(const SDL_Rect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

} // namespace

const Renderer::Texture *Renderer::art(const std::string &name, double canvasW, double canvasH, std::string &key) {
    int pw = std::max(1, static_cast<int>(std::lround(canvasW * view_.scale)));
    int ph = std::max(1, static_cast<int>(std::lround(canvasH * view_.scale)));
    key = artKey(name, pw, ph);
    if (const Texture *t = cache_.find(key))
        return t->texture ? t : nullptr;
    if (SDL_Surface *ready = prepared(key))
        return upload(key, ready, true);
    const ArtFile &f = file(name);
    if (!f.found)
        return upload(key, nullptr, false);
    std::string path = artFile(name);
    std::string svg = sizedSvg(f, pw, ph, canvasW, canvasH);
    SDL_RWops *rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface *surface = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (surface)
        surface = forTarget(surface);
    if (surface == nullptr && reportedMissing_.insert(path).second)
        std::cerr << "rinkside: cannot read artwork file " << path << ": " << IMG_GetError() << "\n";
    return upload(key, surface, true);
}

SDL_Surface *Renderer::prepared(const std::string &key) { return takeFrom_ ? takeFrom_->take(key) : nullptr; }

// The cache entry of `key` made from `surface` (taken; nullptr: making it
// failed), with a copy left for a later renderer if asked.
const Renderer::Texture *Renderer::upload(const std::string &key, SDL_Surface *surface, bool findSolid) {
    Texture entry;
    if (surface) {
        if (findSolid)
            entry.solid = solidPart(surface);
        if (keepIn_)
            keepIn_->keep(key, surface);
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
    }
    const Texture &put = cache_.put(key, entry);
    return put.texture ? &put : nullptr;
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

const Renderer::Texture *Renderer::text(const std::string &s, int px, std::uint32_t rgb, int wrapPx,
                                        platform::TextAlign align, std::string &key) {
    key = "text:" + std::to_string(px) + ":" + std::to_string(rgb) + ":" + std::to_string(wrapPx) + ":" +
          std::to_string(static_cast<int>(align)) + ":" + s;
    if (const Texture *t = cache_.find(key))
        return t->texture ? t : nullptr;
    SDL_Surface *surface = prepared(key);
    return upload(key, surface ? surface : fonts_.render(s, px, colorOf(rgb), wrapPx, align), false);
}

// A part of a texture stretched to w x h, made once: the software renderer
// would otherwise stretch it anew on each copy, and a copy clipped to part
// of the layer would sample it at other points than a whole one.
const Renderer::Texture *Renderer::stretched(const std::string &key, const Texture &t, const SDL_Rect &src, int w,
                                             int h) {
    std::string sized = key + "@" + rectKey(src) + ">" + std::to_string(w) + "x" + std::to_string(h);
    if (const Texture *s = cache_.find(sized))
        return s->texture ? s : nullptr;
    Texture entry;
    if (t.opaque())
        entry.solid = SDL_Rect{0, 0, w, h};
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (entry.texture) {
        entry.w = w;
        entry.h = h;
        SDL_Texture *target = SDL_GetRenderTarget(renderer_);
        SDL_Rect clip{};
        bool clipped = SDL_RenderIsClipEnabled(renderer_);
        if (clipped)
            SDL_RenderGetClipRect(renderer_, &clip);
        SDL_SetRenderTarget(renderer_, entry.texture);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
        SDL_RenderCopy(renderer_, t.texture, &src, nullptr);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    const Texture &put = cache_.put(sized, entry);
    return put.texture ? &put : nullptr;
}

bool Renderer::prepareAhead() {
    if (view_.outW <= 0)
        return false; // nothing drawn yet
    if (preparedScale_ != view_.scale) {
        preparedScale_ = view_.scale;
        preparedClips_ = 0;
        preparedAll_ = false;
    }
    if (preparedAll_)
        return false;
    std::vector<std::string> classes = platform::clipArtClasses();
    for (; preparedClips_ < classes.size(); ++preparedClips_) {
        const platform::ClipArt *clip = platform::findClipArt(classes[preparedClips_]);
        if (clip == nullptr)
            continue;
        for (const platform::SpriteTrack &track : clip->tracks) {
            double largest = rasterScale(track);
            int pw = std::max(1, static_cast<int>(std::lround(track.w * largest * view_.scale)));
            int ph = std::max(1, static_cast<int>(std::lround(track.h * largest * view_.scale)));
            if (cache_.contains(artKey(track.art, pw, ph)))
                continue;
            if (cache_.bytes() + static_cast<std::size_t>(pw) * ph * 4 > kCacheBudgetBytes)
                return false; // no room: the clip rasterizes what it shows when it shows it
            std::string key;
            art(track.art, track.w * largest, track.h * largest, key);
            return true;
        }
    }
    preparedAll_ = true;
    return false;
}

// The textures of a scale no longer on show are many and large; the C
// library keeps what they took unless told to give it back.
void Renderer::returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace rinkside::sdl
