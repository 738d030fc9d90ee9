#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/clip_art.h"
#include "platform/layout.h"
#include "platform/sdl/data_paths.h"

namespace rinkside::sdl {

using platform::ControlKind;

namespace {

constexpr std::uint32_t kClearColor = 0x0A0F18;

SDL_Color colorOf(std::uint32_t rgb) {
    return SDL_Color{static_cast<Uint8>((rgb >> 16) & 255), static_cast<Uint8>((rgb >> 8) & 255),
                     static_cast<Uint8>(rgb & 255), 255};
}

Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5); }

// The pixels a copy covers, as the software renderer rounds a place and a
// size (each towards zero on its own).
SDL_Rect wholePixels(const SDL_FRect &r) {
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

bool intersects(const SDL_Rect &a, const SDL_Rect &b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

long long pixels(const SDL_Rect &r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect &a, const SDL_Rect &b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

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
    cache_.clear();
    if (layer_)
        SDL_DestroyTexture(layer_);
}

void Renderer::targetsLost() {
    layerFresh_ = false;
    shownFresh_ = false;
}

void Renderer::deviceLost() {
    cache_.clear();
    if (layer_)
        SDL_DestroyTexture(layer_);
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
    if (w != view_.outW || h != view_.outH || view_.outW == 0)
        view_ = View::fit(w, h);
}

void Renderer::draw(const platform::Display &display, const WindowMarks &marks) {
    fitOutput();
    drawScene(sceneOf(display, marks));
}

bool Renderer::drawIfChanged(const platform::Display &display, const WindowMarks &marks) {
    fitOutput();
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
    composedPixels_ = 0;
    ensureLayer();
    if (layer_ == nullptr) {
        compose(scene, {}); // no layer to keep: the whole frame each time
    } else {
        if (!layerFresh_) {
            compose(scene, {});
        } else if (std::vector<SDL_Rect> areas = changedAreas(scene); !areas.empty()) {
            compose(scene, areas);
        }
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    }
    composed_.layout = scene.layout;
    composed_.background = scene.background;
    composed_.controls = scene.controls;
    layerFresh_ = layer_ != nullptr;
    for (const SpriteLook &s : scene.sprites)
        drawSprite(s);
    if (scene.marks.advertBanner)
        drawAdvert();
    shown_ = std::move(scene);
    shownW_ = view_.outW;
    shownH_ = view_.outH;
    shownFresh_ = true;
    cache_.trim();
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
                if (intersects(areas[i], areas[j]) && pixels(u) <= pixels(areas[i]) + pixels(areas[j])) {
                    areas[i] = u;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    j = i;
                }
            }
    }
    long long area = 0;
    for (const SDL_Rect &r : areas)
        area += pixels(r);
    if (area * 2 > pixels(whole))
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

void Renderer::copy(const std::string &key, const Texture &t, const SDL_Rect *src, const SDL_FRect &dst,
                    const Modulation &mod) {
    SDL_Rect whole{0, 0, t.w, t.h};
    SDL_Rect from = src ? *src : whole;
    SDL_Rect to = wholePixels(dst);
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0)
        return;
    const Texture *use = &t;
    if (software_ && (from.w != to.w || from.h != to.h)) {
        if (const Texture *s = stretched(key, t, from, to.w, to.h)) {
            use = s;
            from = SDL_Rect{0, 0, to.w, to.h};
        }
    }
    Uint8 alpha = alphaByte(mod.alpha);
    SDL_Color c = colorOf(mod.rgb);
    SDL_SetTextureColorMod(use->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(use->texture, alpha);
    bool blend = mod.blend == SDL_BLENDMODE_BLEND;
    bool plain = blend && alpha == 255 && mod.rgb == 0xFFFFFF;
    SDL_BlendMode mode = blend && use->opaque() && alpha == 255 ? SDL_BLENDMODE_NONE : mod.blend;
    if (!software_) {
        SDL_SetTextureBlendMode(use->texture, mode);
        SDL_RenderCopyF(renderer_, use->texture, &from, &dst);
    } else if (plain && use->solid.w > 0 && from.w == use->w && from.h == use->h) {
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
    int wrapPx = area.wrap ? std::max(1, static_cast<int>(box.w)) : 0;
    std::string key;
    const Texture *t = text(shownText(s), px, rgb, wrapPx, area.align, key);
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
    if (area_ && !SDL_IntersectRect(&clip, &*area_, &clip))
        return;
    setClip(&clip);
    copy(key, *t, nullptr, dst, Modulation{0xFFFFFF, alpha});
    setClip(area_ ? &*area_ : nullptr);
}

void Renderer::drawControl(const ControlLook &c) {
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
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, c.textColor.value_or(design.color), c.alpha, true);
        break;
    }
    case ControlKind::Text: {
        std::uint32_t color = design.color;
        if (!c.art.empty())
            drawArt(c.art, r.x, r.y, r.w, r.h, c.alpha, c.tint);
        else if (c.ownTint)
            color = *c.ownTint;
        drawLooks(c, c.art);
        drawText(textArea(design, r.x, r.y, r.w, r.h), c.text, c.textColor.value_or(color), c.alpha, false);
        break;
    }
    case ControlKind::Picture:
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
    const Texture *t = art(s.art, s.rasterW, s.rasterH, key);
    SDL_FRect dst = toPixels(s.x, s.y, s.w, s.h);
    if (t == nullptr) {
        fillRect(dst, 0xFF00FF, 0.5 * s.alpha);
        return;
    }
    SDL_Color c = colorOf(s.tint.value_or(0xFFFFFF));
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, alphaByte(s.alpha));
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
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
    fillRect(box, 0xF4F1E6, 0.96);
    SDL_SetRenderDrawColor(renderer_, 0xC8, 0x3A, 0x2E, 255);
    SDL_RenderDrawRectF(renderer_, &box);
    drawText(area, "Advert\nyour banner here", 0x333333, 1.0, true);
}

} // namespace rinkside::sdl
