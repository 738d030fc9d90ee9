/*
 * Turns a display into a Scene, a flat copy of what would be drawn, and finds out whether and
 * where such a copy differs from something newer. sceneOf builds the copy, sceneShows checks a
 * display against an old one without building another, and changedLooks lists the controls that
 * differ between two. Building and checking share placed() and the sprite visitors, so that they
 * apply the same rules in the same order. Clip sprites get their place from tweenAt and their
 * raster size from rasterScale.
 */
#include "platform/sdl/scene.h"

#include <algorithm>

#include "platform/sdl/state_looks.h"

namespace rinkside::sdl {

namespace {

// A sprite as it is drawn, its artwork's name not yet copied: what scenes
// are built from and checked against.
struct SpritePiece {
    // Refers to the name inside the clip or object being visited, so a visitor that keeps the
    // sprite must copy it through look().
    const std::string &art;
    bool clipSprite;
    double x, y, w, h, rasterW, rasterH, rotation, alpha;
    std::optional<std::uint32_t> tint;

    SpriteLook look() const { return {art, clipSprite, x, y, w, h, rasterW, rasterH, rotation, alpha, tint}; }
    bool operator==(const SpriteLook &s) const {
        return art == s.art && clipSprite == s.clipSprite && x == s.x && y == s.y && w == s.w && h == s.h &&
               rasterW == s.rasterW && rasterH == s.rasterH && rotation == s.rotation && alpha == s.alpha &&
               tint == s.tint;
    }
};

template <class Visit>
void visitClipSprites(const platform::ClipArt &clip, double x, double y, int frame, double opacity,
                      std::optional<std::uint32_t> tint, Visit &&visit) {
    for (const platform::SpriteTrack &track : clip.tracks) {
        if (track.keys.empty())
            continue;
        platform::Keyframe k = tweenAt(track, frame);
        double alpha = k.alpha * opacity;
        // Invisible sprites are left out, not stored with alpha 0, so a sprite that fades away
        // changes the scene's sprite count.
        if (alpha <= 0 || k.scale <= 0)
            continue;
        // The raster size comes from the whole track and so holds still while the drawn size
        // follows the frame's scale.
        double largest = rasterScale(track);
        visit(SpritePiece{track.art, true, x + clip.x + k.x, y + clip.y + k.y, track.w * k.scale, track.h * k.scale,
                          track.w * largest, track.h * largest, k.rotation, alpha, tint});
    }
}

// An object whose class names no clip is a single sprite filling its rect, with the class name as
// its artwork and raster sizes of 0.
template <class Visit> void visitSprites(const platform::RuntimeObject &o, Visit &&visit) {
    if (o.alpha <= 0)
        return;
    if (const platform::ClipArt *clip = platform::findClipArt(o.className))
        visitClipSprites(*clip, o.rect.x, o.rect.y, o.frame, o.alpha, o.tint, visit);
    else
        visit(SpritePiece{o.className, false, static_cast<double>(o.rect.x), static_cast<double>(o.rect.y),
                          static_cast<double>(o.rect.w), static_cast<double>(o.rect.h), 0, 0, 0, o.alpha, o.tint});
}

// What a control's state and its states' looks make of it, but the names.
struct Placed {
    double alpha;
    platform::Rect rect;
    std::optional<std::uint32_t> tint, fill;
};

Placed placed(const platform::Display &display, const platform::Control &c, const platform::ArtShown &shown,
              const AppliedLooks &looks) {
    // A control that is not drawn keeps its entry with alpha 0, so scene and display controls
    // still match by index. A state's tint overrides both colours; without one, tint falls back to
    // the shown art's and fill to the control's own.
    Placed p{display.drawn(c) && !looks.hidden ? c.alpha : 0.0, c.rect, looks.tint ? looks.tint : shown.tint,
             looks.tint ? looks.tint : c.tint};
    p.rect.y += looks.shiftY;
    return p;
}

// Whether a control would draw the look given: lookOf's rules, without
// copying.
bool drawsLook(const platform::Display &display, const platform::Control &c, const ControlLook &look) {
    const platform::ControlSpec &d = c.design;
    // Plain fields come first: a mismatch saves working out the art and the state looks. A field
    // added to lookOf needs its test in this function too, or a change in it goes unnoticed.
    if (look.kind != d.kind || look.fontSize != d.fontSize || look.align != d.align || look.wrap != d.wrap ||
        look.color != d.color || look.ownTint != c.tint || look.text != c.text)
        return false;
    platform::ArtShown shown = platform::artShown(c);
    AppliedLooks looks = appliedLooks(c);
    Placed p = placed(display, c, shown, looks);
    return look.alpha == p.alpha && look.rect == p.rect && look.tint == p.tint && look.fill == p.fill &&
           look.overlays == looks.overlays && look.textColor == looks.textColor && look.lighten == looks.lighten &&
           look.art == shown.art;
}

} // namespace

// Each key's scale is capped at 4 and the result is at least 1: scales 0.5, 2 and 6 give 4, so a
// track 30 wide gets a raster width of 120.
double rasterScale(const platform::SpriteTrack &track) {
    double largest = 1.0;
    for (const platform::Keyframe &key : track.keys)
        largest = std::max(largest, std::min(key.scale, 4.0));
    return largest;
}

void addClipSprites(std::vector<SpriteLook> &out, const platform::ClipArt &clip, double x, double y, int frame,
                    double opacity, std::optional<std::uint32_t> tint) {
    visitClipSprites(clip, x, y, frame, opacity, tint, [&out](const SpritePiece &s) { out.push_back(s.look()); });
}

ControlLook lookOf(const platform::Display &display, const platform::Control &c) {
    const platform::ControlSpec &d = c.design;
    platform::ArtShown shown = platform::artShown(c);
    AppliedLooks looks = appliedLooks(c);
    Placed p = placed(display, c, shown, looks);
    // Values go in by position, so their order must follow ControlLook's fields. placed() has read
    // looks before its overlays are moved out.
    return ControlLook{d.kind,
                       shown.art,
                       d.fontSize,
                       d.align,
                       d.wrap,
                       d.color,
                       c.text,
                       p.alpha,
                       p.rect,
                       p.tint,
                       p.fill,
                       c.tint,
                       std::move(looks.overlays),
                       looks.textColor,
                       looks.lighten};
}

Scene sceneOf(const platform::Display &display, const WindowMarks &marks) {
    Scene scene;
    scene.layout = display.layout() != nullptr;
    if (scene.layout)
        scene.background = display.layout()->background;
    scene.marks = marks;
    scene.controls.reserve(display.controls().size());
    for (const platform::Control &c : display.controls())
        scene.controls.push_back(lookOf(display, c));
    for (const platform::RuntimeObject &o : display.objects())
        visitSprites(o, [&scene](const SpritePiece &s) { scene.sprites.push_back(s.look()); });
    return scene;
}

bool sceneShows(const Scene &scene, const platform::Display &display, const WindowMarks &marks) {
    const platform::ScreenLayout *layout = display.layout();
    if (scene.marks != marks || scene.layout != (layout != nullptr) ||
        (layout && scene.background != layout->background) || scene.controls.size() != display.controls().size())
        return false;
    for (std::size_t i = 0; i < scene.controls.size(); ++i)
        if (!drawsLook(display, display.controls()[i], scene.controls[i]))
            return false;
    std::size_t next = 0;
    bool same = true;
    for (const platform::RuntimeObject &o : display.objects())
        visitSprites(o, [&](const SpritePiece &s) {
            // One sprite too many fails the bounds test before the index is used; one too few
            // fails the size check after the loop.
            same = same && next < scene.sprites.size() && s == scene.sprites[next];
            ++next;
        });
    return same && next == scene.sprites.size();
}

// The pointers lead into both scenes, which must outlive the result. Sprites and marks are not
// compared.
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
        // Old A B C against new A C D: A takes A, C takes C and lists the skipped B, and D finds
        // no match, so B and D are returned.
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

// Frames up to the first key get that key and frames past the last get the last; the keys are
// expected in frame order.
platform::Keyframe tweenAt(const platform::SpriteTrack &track, int frame) {
    if (track.keys.empty())
        return {};
    if (frame <= track.keys.front().frame)
        return track.keys.front();
    for (std::size_t i = 0; i + 1 < track.keys.size(); ++i) {
        const platform::Keyframe &a = track.keys[i], &b = track.keys[i + 1];
        if (frame < a.frame || frame > b.frame)
            continue;
        // With keys at frames 10 and 20, frame 15 gives 0.5, so a scale going from 1 to 2 reads
        // 1.5. Two keys on one frame would divide by zero, hence the fixed 1.0.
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
