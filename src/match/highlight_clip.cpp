// The highlight clips: one clip type, twelve rows of parameters. A clip plays
// one frame per display frame from frame 1; at its sound frame it arms its
// sound, which starts on the next display frame, once; at its last frame it
// sends the match on ("chance" up to 15000 ms, "result" after) and leaves.
#include <algorithm>
#include <memory>

#include "match/match.h"
#include "shell/game_shell.h"

namespace rinkside::match {

namespace {

constexpr const char *kGoalSound = "tilskuergoalsound";
constexpr const char *kMissSound = "almostgoalsound";

// clang-format off
constexpr std::array<HighlightClip, 12> kClips{{
    {Clip::Ascorer1, "aniAscorer1", kGoalSound, 62, 92}, {Clip::Ascorer2, "aniAscorer2", kGoalSound, 58, 89},
    {Clip::Ascorer3, "aniAscorer3", kGoalSound, 66, 89}, {Clip::Bscorer1, "aniBscorer1", kGoalSound, 68, 90},
    {Clip::Bscorer2, "aniBscorer2", kGoalSound, 64, 91}, {Clip::Bscorer3, "aniBscorer3", kGoalSound, 79, 110},
    {Clip::Amisses1, "aniAmisses1", kMissSound, 62, 71}, {Clip::Amisses2, "aniAmisses2", kMissSound, 59, 74},
    {Clip::Amisses3, "aniAmisses3", kMissSound, 69, 89}, {Clip::Bmisses1, "aniBmisses1", kMissSound, 67, 82},
    {Clip::Bmisses2, "aniBmisses2", kMissSound, 64, 84}, {Clip::Bmisses3, "aniBmisses3", kMissSound, 77, 94},
}};
// clang-format on
static_assert(kClips.size() == static_cast<std::size_t>(Clip::Count));
// Rows in enum order, so a clip is found by its index.
static_assert(std::ranges::all_of(kClips,
                                  [i = 0](const HighlightClip &c) mutable { return static_cast<int>(c.id) == i++; }));

// The clip's sound: 0 until the sound frame, 1 once armed, 2 once playing.
struct ClipSound {
    std::string name;
    unsigned flag = 0;
    platform::ChannelId channel = platform::kNoChannel;
    platform::FrameHandlerId starter = platform::kNoFrameHandler;
};

// Hook of the sound frame. The starter runs from the next display frame;
// once it has played the sound it takes itself off the frame ticks.
void armSound(GameShell &shell, const char *sound) {
    auto s = std::make_shared<ClipSound>();
    s->name = sound;
    s->starter = shell.scheduler.addFrameHandler([&shell, s] {
        if (s->flag != 1)
            return;
        s->channel = shell.platform.playSound(s->name);
        s->flag = 2;
        shell.scheduler.removeFrameHandler(s->starter);
    });
    s->flag = 1;
}

// Hook of the last frame. The match clock it reads was written by the frame
// handler of the previous tick: clips advance before frame handlers run
// (platform/scheduler.h). Taking the clip off the display also stops it: it
// shows no later frame and runs no hook again.
void endClip(GameShell &shell, platform::ObjectId clip) {
    shell.enter(shell.state.match.score <= 15000 ? "chance" : "result");
    shell.display.removeObject(clip);
}

} // namespace

const std::array<HighlightClip, 12> &highlightClips() { return kClips; }

const HighlightClip &highlightClip(Clip clip) { return kClips[static_cast<std::size_t>(clip)]; }

platform::ObjectId startHighlightClip(GameShell &shell, Clip clip, int x, int y) {
    const HighlightClip &row = highlightClip(clip);
    platform::ObjectId id = shell.display.addObject(row.className, {x, y, kClipW, kClipH}, row.lastFrame);
    shell.display.addFrameHook(id, row.soundFrame, [&shell, sound = row.sound] { armSound(shell, sound); });
    shell.display.addFrameHook(id, row.lastFrame, [&shell, id] { endClip(shell, id); });
    return id;
}

} // namespace rinkside::match
