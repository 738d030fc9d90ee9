#include "platform/sdl/scene.h"

#include <algorithm>

namespace rinkside::sdl {

namespace {

void addSprites(std::vector<SpriteLook> &out, const platform::RuntimeObject &o) {
    if (o.alpha <= 0)
        return;
    const platform::ClipArt *clip = platform::findClipArt(o.className);
    if (clip == nullptr) {
        SpriteLook s;
        s.art = o.className;
        s.x = o.rect.x;
        s.y = o.rect.y;
        s.w = o.rect.w;
        s.h = o.rect.h;
        s.alpha = o.alpha;
        s.tint = o.tint;
        out.push_back(std::move(s));
        return;
    }
    addClipSprites(out, *clip, o.rect.x, o.rect.y, o.frame, o.alpha, o.tint);
}

} // namespace

double rasterScale(const platform::SpriteTrack &track) {
    double largest = 1.0;
    for (const platform::Keyframe &key : track.keys)
        largest = std::max(largest, std::min(key.scale, 4.0));
    return largest;
}

void addClipSprites(std::vector<SpriteLook> &out, const platform::ClipArt &clip, double x, double y, int frame,
                    double opacity, std::optional<std::uint32_t> tint) {
    for (const platform::SpriteTrack &track : clip.tracks) {
        if (track.keys.empty())
            continue;
        platform::Keyframe k = tweenAt(track, frame);
        double alpha = k.alpha * opacity;
        if (alpha <= 0 || k.scale <= 0)
            continue;
        double largest = rasterScale(track);
        SpriteLook s;
        s.art = track.art;
        s.clipSprite = true;
        s.x = x + clip.x + k.x;
        s.y = y + clip.y + k.y;
        s.w = track.w * k.scale;
        s.h = track.h * k.scale;
        s.rasterW = track.w * largest;
        s.rasterH = track.h * largest;
        s.rotation = k.rotation;
        s.alpha = alpha;
        s.tint = tint;
        out.push_back(std::move(s));
    }
}

Scene sceneOf(const platform::Display &display, const WindowMarks &marks) {
    Scene scene;
    scene.layout = display.layout() != nullptr;
    if (scene.layout)
        scene.background = display.layout()->background;
    scene.marks = marks;
    scene.controls.reserve(display.controls().size());
    for (const platform::Control &c : display.controls()) {
        const platform::ControlSpec &d = c.design;
        platform::ArtShown shown = platform::artShown(c);
        double alpha = display.drawn(c) ? c.alpha : 0.0;
        scene.controls.push_back(
            {d.kind, std::move(shown.art), d.fontSize, d.align, d.wrap, d.color, c.text, alpha, c.rect, shown.tint});
    }
    for (const platform::RuntimeObject &o : display.objects())
        addSprites(scene.sprites, o);
    return scene;
}

std::optional<std::vector<const ControlLook *>> changedLooks(const Scene &before, const Scene &next) {
    if (before.layout != next.layout || before.background != next.background)
        return std::nullopt;
    const std::vector<ControlLook> &old = before.controls, &now = next.controls;
    std::vector<const ControlLook *> changed;
    // Each new look takes the first equal old look after the last one
    // taken; the old looks passed over are gone. Two screens placing the
    // same controls thus differ only where they place others.
    std::size_t from = 0;
    for (const ControlLook &look : now) {
        std::size_t k = from;
        while (k < old.size() && !(old[k] == look))
            ++k;
        if (k == old.size()) {
            changed.push_back(&look);
            continue;
        }
        for (; from < k; ++from)
            changed.push_back(&old[from]);
        from = k + 1;
    }
    for (; from < old.size(); ++from)
        changed.push_back(&old[from]);
    return changed;
}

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

} // namespace rinkside::sdl
