/*
 * Stamps each slot with its last frame of use and its scale, and keeps bytes_ the sum over all
 * slots. beginFrame comes before a frame's find and put, which stamp with the number it advances;
 * trim spares that stamp. Every removal goes through drop.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <vector>

namespace rinkside::sdl {

bool TextureCache::beginFrame(double scale) {
    ++frame_;
    if (scale == scale_)
        return false;
    scale_ = scale;
    std::size_t before = slots_.size();
    for (auto it = slots_.begin(); it != slots_.end();) {
        // Taken first, because drop erases the slot and invalidates `it`.
        auto next = std::next(it);
        if (it->second.scale != scale)
            drop(it);
        it = next;
    }
    return slots_.size() != before;
}

const TextureCache::Entry *TextureCache::find(const std::string &key) {
    auto it = slots_.find(key);
    if (it == slots_.end())
        return nullptr;
    it->second.lastUse = frame_;
    return &it->second.entry;
}

const TextureCache::Entry &TextureCache::put(const std::string &key, Entry entry) {
    auto it = slots_.find(key);
    // Destroys the replaced texture, so pointers from an earlier find of this key dangle.
    if (it != slots_.end())
        drop(it);
    Slot slot;
    slot.entry = entry;
    // Four bytes a pixel: 100 by 50 counts 20000. A failed entry counts nothing.
    slot.bytes = entry.texture ? static_cast<std::size_t>(entry.w) * static_cast<std::size_t>(entry.h) * 4 : 0;
    slot.lastUse = frame_;
    slot.scale = scale_;
    bytes_ += slot.bytes;
    return slots_.emplace(key, slot).first->second.entry;
}

void TextureCache::trim() {
    if (bytes_ <= budget_)
        return;
    // Erasing from an unordered_map leaves the other iterators valid, so these survive the drops
    // below.
    std::vector<std::unordered_map<std::string, Slot>::iterator> idle;
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        if (it->second.lastUse < frame_)
            idle.push_back(it);
    std::sort(idle.begin(), idle.end(),
              [](const auto &a, const auto &b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : idle) {
        if (bytes_ <= budget_)
            break;
        drop(it);
    }
}

void TextureCache::clear() {
    while (!slots_.empty())
        drop(slots_.begin());
}

void TextureCache::drop(std::unordered_map<std::string, Slot>::iterator it) {
    if (it->second.entry.texture)
        SDL_DestroyTexture(it->second.entry.texture);
    bytes_ -= it->second.bytes;
    slots_.erase(it);
}

} // namespace rinkside::sdl
