// The look of the twelve highlight clips (placeholder until the artwork lands).
#include "platform/clip_art.h"
#include "match/match.h"

namespace rinkside::match {

void registerHighlightClipArt() {
    for (const auto &c : highlightClips()) {
        platform::ClipArt art;
        art.className = c.className;
        art.w = kClipW;
        art.h = kClipH;
        platform::registerClipArt(art);
    }
}

} // namespace rinkside::match
