#include "platform/display.h"

#include <algorithm>

namespace rinkside::platform {

bool overlaps(const Rect &a, const Rect &b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void Display::show(int screenNumber, const ScreenLayout &layout) {
    std::vector<Control> next;
    next.reserve(layout.controls.size());
    for (const ControlSpec &design : layout.controls) {
        Control c;
        if (const Control *kept = find(design.name)) {
            // What the routines set stays; what the old layout merely gave
            // (its start text, opacity and place) comes from the new one.
            c = *kept;
            c.design = design;
            if (!c.textWritten)
                c.text = design.text;
            if (!c.alphaSet)
                c.alpha = design.alpha;
            if (!c.moved) {
                c.rect.x = design.x;
                c.rect.y = design.y;
            }
            c.rect.w = design.w;
            c.rect.h = design.h;
        } else {
            c.design = design;
            c.text = design.text;
            c.alpha = design.alpha;
            c.rect = {design.x, design.y, design.w, design.h};
        }
        next.push_back(std::move(c));
    }
    controls_ = std::move(next);
    screen_ = screenNumber;
    layout_ = &layout;
}

const Control *Display::find(const std::string &name) const {
    for (const auto &c : controls_)
        if (c.design.name == name)
            return &c;
    return nullptr;
}

Control *Display::findMutable(const std::string &name) {
    for (auto &c : controls_)
        if (c.design.name == name)
            return &c;
    return nullptr;
}

bool Display::hasButton(const std::string &name) const {
    const Control *c = find(name);
    return c != nullptr && c->design.kind == ControlKind::Button;
}

bool Display::drawn(const Control &c) const {
    if (c.alpha <= 0)
        return false;
    if (!c.design.shownWith.empty() && !showsObject(c.design.shownWith))
        return false;
    return std::none_of(c.design.hiddenBy.begin(), c.design.hiddenBy.end(),
                        [this](const std::string &cls) { return showsObject(cls); });
}

ArtShown artShown(const Control &c) {
    if (c.tint)
        for (const TintArt &t : c.design.tintArts)
            if (t.tint == *c.tint)
                return {t.art, std::nullopt};
    return {c.design.art, c.tint};
}

void Display::setText(const std::string &name, const std::string &text) {
    if (Control *c = findMutable(name)) {
        c->text = text;
        c->textWritten = true;
    }
}

void Display::setAlpha(const std::string &name, double alpha) {
    if (Control *c = findMutable(name)) {
        c->alpha = alpha;
        c->alphaSet = true;
    }
}

void Display::setTint(const std::string &name, std::uint32_t rgb) {
    if (Control *c = findMutable(name))
        c->tint = rgb;
}

void Display::setPosition(const std::string &name, int x, int y) {
    if (Control *c = findMutable(name)) {
        c->rect.x = x;
        c->rect.y = y;
        c->moved = true;
    }
}

bool Control::hasState(const std::string &state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

void Display::setState(const std::string &name, const std::string &state, bool on) {
    Control *c = findMutable(name);
    if (c == nullptr || c->hasState(state) == on)
        return;
    if (on)
        c->states.push_back(state);
    else
        std::erase(c->states, state);
}

std::string Display::text(const std::string &name) const {
    const Control *c = find(name);
    return c ? c->text : std::string();
}

ObjectId Display::addObject(const std::string &className, Rect rect, int frameCount) {
    RuntimeObject o;
    o.id = nextObjectId_++;
    o.className = className;
    o.rect = rect;
    o.frameCount = frameCount;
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
    if (RuntimeObject *o = object(id))
        o->frameHooks[frame] = std::move(hook);
}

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
    std::vector<ObjectId> ids;
    for (const auto &o : objects_)
        if (o.playing)
            ids.push_back(o.id);
    for (ObjectId id : ids) {
        RuntimeObject *o = object(id);
        if (o == nullptr || !o->playing)
            continue;
        o->frame = o->frame >= o->frameCount ? 1 : o->frame + 1;
        auto it = o->frameHooks.find(o->frame);
        if (it == o->frameHooks.end())
            continue;
        auto hook = it->second; // the hook may remove its own clip
        hook();
    }
}

} // namespace rinkside::platform
