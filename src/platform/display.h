// The display model: what is on show, as the core last set it. The core
// writes it; a front-end reads it and draws it (or a test inspects it).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout.h"

namespace rinkside::platform {

using ObjectId = std::int64_t;
inline constexpr ObjectId kNoObject = -1;

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Rect &) const = default;
};

bool overlaps(const Rect &a, const Rect &b);

// A control of the screen on show, with the state the routines set on it.
// It refers to its entry of the layout on show, which outlives it.
struct Control {
    explicit Control(const ControlSpec &entry)
        : design(entry), text(entry.text), alpha(entry.alpha), rect{entry.x, entry.y, entry.w, entry.h} {}

    const ControlSpec &design;
    std::string text;
    double alpha = 1.0;
    Rect rect;
    std::optional<std::uint32_t> tint;
    // What a routine set; the rest follows the layout of the screen on show.
    bool textWritten = false;
    bool alphaSet = false;
    bool moved = false;
    // The states set on it; its design's looks for them show.
    std::vector<std::string> states;
    bool hasState(const std::string &state) const;
};

// The artwork a control shows now and the tint it is drawn with: its
// design's artwork for its tint, uncoloured, or else its design's artwork
// coloured by the tint.
struct ArtShown {
    const std::string &art; // the layout's, which outlives it
    std::optional<std::uint32_t> tint;
};
ArtShown artShown(const Control &c);

// A picture or clip added at run time, on top of the screen's controls.
struct RuntimeObject {
    ObjectId id = kNoObject;
    std::string className;
    Rect rect;
    double alpha = 1.0;
    std::optional<std::uint32_t> tint;
    int frame = 1;
    int frameCount = 0; // 0: a still picture, never advances
    bool playing = false;
    std::map<int, std::function<void()>> frameHooks;
};

class Display {
  public:
    int screen() const { return screen_; }
    const ScreenLayout *layout() const { return layout_; }

    // Puts a screen's layout on show; the layout must outlive its time on
    // show. A control whose name the previous screen also carried stays the
    // same control and keeps its state; a text no routine wrote is the new
    // layout's (static texts and titles).
    void show(int screenNumber, const ScreenLayout &layout);
    // The same for a layout made for the occasion: the display keeps it
    // while it is on show.
    void show(int screenNumber, ScreenLayout &&layout);

    const std::vector<Control> &controls() const { return controls_; }
    const Control *find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    bool hasButton(std::string_view name) const;
    // Whether a control of the screen on show is drawn now: visible, and
    // its design's shownWith and hiddenBy met by the run-time objects.
    bool drawn(const Control &c) const;

    // Writes go to the control of that name on the screen on show; a name
    // the screen does not carry takes nothing.
    void setText(std::string_view name, const std::string &text);
    void setAlpha(std::string_view name, double alpha);
    void setTint(std::string_view name, std::uint32_t rgb);
    void setPosition(std::string_view name, int x, int y);
    std::string text(std::string_view name) const;
    // Sets or clears a state of the control: how it looks, never what it does.
    void setState(std::string_view name, const std::string &state, bool on);

    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }

    // Run-time pictures and clips.
    ObjectId addObject(const std::string &className, Rect rect, int frameCount = 0);
    void removeObject(ObjectId id);
    RuntimeObject *object(ObjectId id);
    const std::vector<RuntimeObject> &objects() const { return objects_; }
    void setObjectPosition(ObjectId id, int x, int y);
    void setObjectTint(ObjectId id, std::uint32_t rgb);
    // Runs `hook` when the clip shows `frame`.
    void addFrameHook(ObjectId id, int frame, std::function<void()> hook);
    // The clip shows no later frame and runs no hook again.
    void stopClip(ObjectId id);
    std::size_t playingClipCount() const;
    // Whether a run-time object of the class is on show and visible.
    bool showsObject(const std::string &className) const;

    // One display-frame tick: every playing clip that was on show before the
    // tick advances one frame and runs that frame's hook. A clip added during
    // the tick first advances on the next one.
    void advanceClips();

  private:
    // The controls by name: an open-addressed table of indices into
    // controls_, beside the hash of each control's name; rebuilt on each
    // show.
    static constexpr std::uint16_t kEmptySlot = 0xFFFF;
    const Control *find(std::string_view name, std::uint64_t hash) const;
    void buildIndex();
    bool sameName(std::size_t a, std::size_t b) const;

    int screen_ = 0;
    const ScreenLayout *layout_ = nullptr;
    std::vector<Control> controls_;
    std::unique_ptr<ScreenLayout> owned_; // the layout on show, if it was handed over
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint16_t> slots_;
    std::vector<RuntimeObject> objects_;
    std::vector<ObjectId> tickIds_;
    ObjectId nextObjectId_ = 1;
    bool handCursor_ = false;

    Control *findMutable(std::string_view name);
};

// A fast hash of a control name, for the display's index.
std::uint64_t nameHash(std::string_view name);

} // namespace rinkside::platform
