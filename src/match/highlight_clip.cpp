// The highlight clips: one clip type, twelve rows of parameters. A clip plays
// one frame per display frame from frame 1; at its sound frame it arms its
// sound, which starts on the next display frame, once; at its last frame it
// sends the match on ("chance" up to 15000 ms, "result" after) and leaves.
#include <memory>
#include <stdexcept>

#include "match/match.h"
#include "shell/game_shell.h"

namespace rinkside::match {

namespace {

constexpr const char *kGoalSound = "tilskuergoalsound";
constexpr const char *kMissSound = "almostgoalsound";

constexpr std::array<HighlightClip, 12> kClips{{
    {"aniAscorer1", kGoalSound, 62, 92},
    {"aniAscorer2", kGoalSound, 58, 89},
    {"aniAscorer3", kGoalSound, 66, 89},
    {"aniBscorer1", kGoalSound, 68, 90},
    {"aniBscorer2", kGoalSound, 64, 91},
    {"aniBscorer3", kGoalSound, 79, 110},
    {"aniAmisses1", kMissSound, 62, 71},
    {"aniAmisses2", kMissSound, 59, 74},
    {"aniAmisses3", kMissSound, 69, 89},
    {"aniBmisses1", kMissSound, 67, 82},
    {"aniBmisses2", kMissSound, 64, 84},
    {"aniBmisses3", kMissSound, 77, 94},
}};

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

// Hook of the last frame.
void endClip(GameShell &shell, platform::ObjectId clip) {
    shell.enter(shell.state.match.score <= 15000 ? "chance" : "result");
    shell.display.removeObject(clip);
    shell.display.stopClip(clip);
}

} // namespace

const std::array<HighlightClip, 12> &highlightClips() { return kClips; }

const HighlightClip &highlightClip(const std::string &className) {
    for (const auto &c : kClips)
        if (className == c.className)
            return c;
    throw std::logic_error("no highlight clip " + className);
}

platform::ObjectId startHighlightClip(GameShell &shell, const std::string &className, int x, int y) {
    const HighlightClip &row = highlightClip(className);
    platform::ObjectId id = shell.display.addObject(row.className, {x, y, kClipW, kClipH}, row.lastFrame);
    shell.display.addFrameHook(id, row.soundFrame, [&shell, sound = row.sound] { armSound(shell, sound); });
    shell.display.addFrameHook(id, row.lastFrame, [&shell, id] { endClip(shell, id); });
    return id;
}

} // namespace rinkside::match
