// Small pieces the renderer's files share: colours and opacities as SDL
// takes them, and rectangles of output pixels.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace rinkside::sdl::pixels {

// What the window shows where the canvas is not (the bars beside it).
inline constexpr std::uint32_t kClearColor = 0x0A0F18;

inline SDL_Color colorOf(std::uint32_t rgb) {
    return SDL_Color{static_cast<Uint8>((rgb >> 16) & 255), static_cast<Uint8>((rgb >> 8) & 255),
                     static_cast<Uint8>(rgb & 255), 255};
}

inline Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5); }

// The pixels a copy covers, as the software renderer rounds a place and a
// size (each towards zero on its own).
inline SDL_Rect wholePixels(const SDL_FRect &r) {
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

inline bool intersects(const SDL_Rect &a, const SDL_Rect &b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline long long pixelCount(const SDL_Rect &r) { return static_cast<long long>(r.w) * r.h; }

inline SDL_Rect unite(const SDL_Rect &a, const SDL_Rect &b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

} // namespace rinkside::sdl::pixels
