/*
 * Holds what is on show: the controls of the current layout, reached by name, and the objects
 * added at run time, reached by id. Showing a screen rebuilds the controls, carries over what was
 * set on those of the same name and then rebuilds the hash index that every name lookup goes
 * through; the objects are left alone. Each tick moves the playing clips on by one frame and runs
 * the hooks of the frame reached, and these may themselves change the display.
 */
#include "platform/display.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rinkside::platform {

bool overlaps(const Rect &a, const Rect &b) {
    // The comparisons are strict, so boxes that only touch do not overlap: one from x 0 with width
    // 10 and one from x 10 are apart.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

namespace {

std::uint64_t word(const char *at) {
    std::uint64_t w = 0;
    // Copied rather than read through a cast pointer, since a name's bytes need not be aligned for
    // a 64-bit load.
    std::memcpy(&w, at, sizeof w);
    return w;
}

} // namespace

std::uint64_t nameHash(std::string_view name) {
    // Eight bytes at a time, each word mixed in with a multiply; the last
    // word overlaps the one before it.
    const char *p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    auto mix = [&h](std::uint64_t w) {
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    };
    if (n >= 8) {
        // Stops short of the final word, which is mixed separately. For 11 bytes the loop takes
        // bytes 0 to 7 and the last word takes 3 to 10; for exactly 8 bytes the loop does not run.
        for (std::size_t i = 0; i + 8 < n; i += 8)
            mix(word(p + i));
        mix(word(p + n - 8));
    } else {
        // A name under eight bytes is packed byte by byte, so nothing past its end is read. An
        // empty name mixes in a zero word.
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < n; ++i)
            w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        mix(w);
    }
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 32); // the table takes the low bits
}

void Display::show(int screenNumber, const ScreenLayout &layout) {
    // The new controls are built aside because find still searches the old ones, through the old
    // index, until both vectors are swapped in below.
    std::vector<Control> next;
    std::vector<std::uint64_t> hashes;
    next.reserve(layout.controls.size());
    hashes.reserve(layout.controls.size());
    for (const ControlSpec &design : layout.controls) {
        Control &c = next.emplace_back(design);
        std::uint64_t hash = hashes.emplace_back(nameHash(design.name));
        const Control *kept = find(design.name, hash);
        if (kept == nullptr)
            continue;
        // What the routines set stays; what the old layout merely gave
        // (its start text, opacity and place) comes from the new one.
        if (kept->textWritten) {
            c.text = kept->text;
            c.textWritten = true;
        }
        if (kept->alphaSet) {
            c.alpha = kept->alpha;
            c.alphaSet = true;
        }
        if (kept->moved) {
            c.rect.x = kept->rect.x;
            c.rect.y = kept->rect.y;
            c.moved = true;
        }
        // Tint and states have no flag to say they were set, so the old control's values are taken
        // as they are, even when unset or empty.
        c.tint = kept->tint;
        c.states = kept->states;
    }
    controls_ = std::move(next);
    hashes_ = std::move(hashes);
    screen_ = screenNumber;
    layout_ = &layout;
    if (owned_.get() != &layout)
        owned_.reset(); // a layout handed over before is no longer on show
    // The index holds positions in the controls, so it must be rebuilt after both vectors are
    // replaced and before the next lookup.
    buildIndex();
}

void Display::show(int screenNumber, ScreenLayout &&layout) {
    auto kept = std::make_unique<ScreenLayout>(std::move(layout));
    // The layout is on the heap before it is shown, so the address kept in layout_ stays good when
    // ownership moves to owned_ afterwards.
    show(screenNumber, *kept);
    owned_ = std::move(kept); // the one it replaces is no longer referred to
}

void Display::buildIndex() {
    // The size is a power of two, so a mask can stand in for a remainder, and at least twice the
    // number of controls, so a probe always meets an empty slot and ends. 20 controls give 64
    // slots.
    std::size_t size = 16;
    while (size < 2 * controls_.size())
        size *= 2;
    slots_.assign(size, kEmptySlot);
    std::size_t mask = size - 1;
    // Positions stay below kEmptySlot, so none can be mistaken for the mark of a free slot.
    std::size_t count = std::min<std::size_t>(controls_.size(), kEmptySlot);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t slot = hashes_[i] & mask;
        while (slots_[slot] != kEmptySlot && !sameName(slots_[slot], i))
            slot = (slot + 1) & mask;
        if (slots_[slot] == kEmptySlot) // else the first of the name wins
            slots_[slot] = static_cast<std::uint16_t>(i);
    }
}

bool Display::sameName(std::size_t a, std::size_t b) const {
    return hashes_[a] == hashes_[b] && controls_[a].design.name == controls_[b].design.name;
}

const Control *Display::find(std::string_view name, std::uint64_t hash) const {
    // Without slots there is nothing to probe, and the mask below would wrap round to the largest
    // value.
    if (slots_.empty())
        return nullptr;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        std::uint16_t at = slots_[slot];
        if (at == kEmptySlot)
            return nullptr;
        // The hash is compared first, which spares most string comparisons; the name still
        // decides, as two names may share a hash.
        if (hashes_[at] == hash && controls_[at].design.name == name)
            return &controls_[at];
    }
}

const Control *Display::find(std::string_view name) const { return find(name, nameHash(name)); }

Control *Display::findMutable(std::string_view name) { return const_cast<Control *>(std::as_const(*this).find(name)); }

bool Display::hasButton(std::string_view name) const {
    const Control *c = find(name);
    return c != nullptr && c->design.kind == ControlKind::Button;
}

// Opacity, shownWith and hiddenBy must all allow it. The face-off picture lists the twelve clip
// classes in hiddenBy, so it goes while one of them is on show and returns once the clip is
// removed.
bool Display::drawn(const Control &c) const {
    if (c.alpha <= 0)
        return false;
    if (!c.design.shownWith.empty() && !showsObject(c.design.shownWith))
        return false;
    return std::none_of(c.design.hiddenBy.begin(), c.design.hiddenBy.end(),
                        [this](const std::string &cls) { return showsObject(cls); });
}

ArtShown artShown(const Control &c) {
    // A tint with artwork of its own selects that artwork and is not applied again. Another tint
    // is returned with the control's usual artwork, to be applied to it.
    if (c.tint)
        for (const TintArt &t : c.design.tintArts)
            if (t.tint == *c.tint)
                return {t.art, std::nullopt};
    return {c.design.art, c.tint};
}

// An unknown name is ignored, here and in the other setters. The flag makes the text outlast a
// change of screen, even when it equals the layout's start text.
void Display::setText(std::string_view name, const std::string &text) {
    if (Control *c = findMutable(name)) {
        c->text = text;
        c->textWritten = true;
    }
}

void Display::setAlpha(std::string_view name, double alpha) {
    if (Control *c = findMutable(name)) {
        c->alpha = alpha;
        c->alphaSet = true;
    }
}

void Display::setTint(std::string_view name, std::uint32_t rgb) {
    if (Control *c = findMutable(name))
        c->tint = rgb;
}

void Display::setPosition(std::string_view name, int x, int y) {
    if (Control *c = findMutable(name)) {
        c->rect.x = x;
        c->rect.y = y;
        c->moved = true;
    }
}

bool Control::hasState(const std::string &state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

void Display::setState(std::string_view name, const std::string &state, bool on) {
    Control *c = findMutable(name);
    // Returning when nothing would change keeps each state in the list at most once.
    if (c == nullptr || c->hasState(state) == on)
        return;
    if (on)
        c->states.push_back(state);
    else
        std::erase(c->states, state);
}

std::string Display::text(std::string_view name) const {
    const Control *c = find(name);
    // An unknown name and a control with no text both give an empty string.
    return c ? c->text : std::string();
}

ObjectId Display::addObject(const std::string &className, Rect rect, int frameCount) {
    RuntimeObject o;
    o.id = nextObjectId_++;
    o.className = className;
    o.rect = rect;
    o.frameCount = frameCount;
    // An object with no frames stands still: it is never advanced and runs no hooks.
    o.playing = frameCount > 0;
    objects_.push_back(std::move(o));
    return objects_.back().id;
}

void Display::removeObject(ObjectId id) {
    std::erase_if(objects_, [id](const RuntimeObject &o) { return o.id == id; });
}

RuntimeObject *Display::object(ObjectId id) {
    for (auto &o : objects_)
        if (o.id == id)
            return &o;
    return nullptr;
}

void Display::setObjectPosition(ObjectId id, int x, int y) {
    if (RuntimeObject *o = object(id)) {
        o->rect.x = x;
        o->rect.y = y;
    }
}

void Display::setObjectTint(ObjectId id, std::uint32_t rgb) {
    if (RuntimeObject *o = object(id))
        o->tint = rgb;
}

void Display::addFrameHook(ObjectId id, int frame, std::function<void()> hook) {
    // A frame holds one hook, and a later one for the same frame replaces it. A highlight clip
    // needs two, so its sound frame and last frame must differ.
    if (RuntimeObject *o = object(id))
        o->frameHooks[frame] = std::move(hook);
}

// The object stays on the display at its current frame, so it still counts as shown to controls
// that depend on its class.
void Display::stopClip(ObjectId id) {
    if (RuntimeObject *o = object(id)) {
        o->playing = false;
        o->frameHooks.clear();
    }
}

std::size_t Display::playingClipCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const RuntimeObject &o) { return o.playing; }));
}

bool Display::showsObject(const std::string &className) const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [&](const RuntimeObject &o) { return o.className == className && o.alpha > 0; });
}

void Display::advanceClips() {
    // The clips on show before the tick, in a buffer kept from tick to tick.
    std::vector<ObjectId> ids = std::move(tickIds_);
    ids.clear();
    for (const auto &o : objects_)
        if (o.playing)
            ids.push_back(o.id);
    struct KeepBuffer {
        std::vector<ObjectId> &ids, &spare;
        // Hands the buffer back on leaving, also when a hook throws.
        ~KeepBuffer() { spare = std::move(ids); }
    } keep{ids, tickIds_};
    for (ObjectId id : ids) {
        // Looked up afresh for each id, since an earlier hook may have removed or stopped this
        // clip.
        RuntimeObject *o = object(id);
        if (o == nullptr || !o->playing)
            continue;
        // Past the last frame the clip starts over: with 92 frames it goes 91, 92, 1. The hook is
        // looked up after the step, so it belongs to the frame just reached.
        o->frame = o->frame >= o->frameCount ? 1 : o->frame + 1;
        auto it = o->frameHooks.find(o->frame);
        if (it == o->frameHooks.end())
            continue;
        auto hook = it->second; // the hook may remove its own clip
        hook();
    }
}

} // namespace rinkside::platform
