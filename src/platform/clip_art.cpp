/*
 * Keeps the registered clip looks in one map by class name, so the last registration of a name
 * wins.
 */
#include "platform/clip_art.h"

#include <map>

namespace rinkside::platform {

namespace {

std::map<std::string, ClipArt> &registry() {
    static std::map<std::string, ClipArt> r;
    return r;
}

} // namespace

void registerClipArt(ClipArt art) {
    std::string name = art.className;
    registry()[name] = std::move(art);
}

const ClipArt *findClipArt(const std::string &className) {
    auto it = registry().find(className);
    // Map entries stay in place as others are added, so the pointer remains valid; registering the
    // class again changes what it points to.
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> clipArtClasses() {
    std::vector<std::string> names;
    for (const auto &[name, art] : registry())
        names.push_back(name);
    return names;
}

} // namespace rinkside::platform
