// The textures the renderer made (rasterized artwork, rendered texts and
// stretched copies of either), kept for reuse within a budget in bytes.
// What the frame being drawn uses always stays; of the rest, the least
// recently used go first once the cache is over its budget, and a change of
// scale drops everything made for another scale at once.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace rinkside::sdl {

class TextureCache {
  public:
    struct Entry {
        SDL_Texture *texture = nullptr; // nullptr: making it failed; not tried again
        int w = 0;
        int h = 0;
        SDL_Rect solid{}; // a part whose pixels are all fully opaque (may be none)
        bool opaque() const { return w > 0 && h > 0 && solid.w == w && solid.h == h; }
    };

    explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache &) = delete;
    TextureCache &operator=(const TextureCache &) = delete;

    // Starts a frame drawn at `scale`: what was made for another scale goes.
    // Returns whether anything went.
    bool beginFrame(double scale);
    // The entry of `key`, marked as used by this frame; nullptr if none.
    const Entry *find(const std::string &key);
    bool contains(const std::string &key) const { return slots_.count(key) != 0; }
    // Takes ownership of `entry.texture`.
    const Entry &put(const std::string &key, Entry entry);
    // Drops least recently used entries that this frame did not use until
    // the cache is within its budget.
    void trim();
    // Destroys every texture (the renderer is going, or lost its textures).
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return slots_.size(); }

  private:
    struct Slot {
        Entry entry;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        double scale = 0;
    };
    void drop(std::unordered_map<std::string, Slot>::iterator it);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    double scale_ = 0;
    std::unordered_map<std::string, Slot> slots_;
};

} // namespace rinkside::sdl
