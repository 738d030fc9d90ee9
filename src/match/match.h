// The live match: the pieces the match screens are built from. Each screen's
// entry routine (match_start.cpp, chance_phase.cpp, draws.cpp,
// goal_phases.cpp) strings them together in its own order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace rinkside {

class GameShell;

namespace match {

// Marker colours: a line on the ice and a line on the bench.
inline constexpr std::uint32_t kOnIce = 0x00FF00;
inline constexpr std::uint32_t kOnBench = 0xFF0000;

// The rink of the match screens, centred on the canvas: its red line is the
// canvas's middle.
inline constexpr platform::Rect kRink{185, 138, 430, 253};
// Where a highlight clip is placed. Its artwork lies over the rink, about
// this place (clip_art.cpp).
inline constexpr int kClipX = 294;
inline constexpr int kClipY = 200;

// Line choice and fatigue (lines.cpp). `screen` is the match screen on show:
// its row of matchScreens() names the line buttons it carries.
void bindLineButtons(GameShell &shell, int screen);
void putLineOnIce(GameShell &shell, int line); // the handler of every line button
void ownLineChoice(GameShell &shell);          // hvilkenFarve
void opponentLineChoice(GameShell &shell);     // HvilkenLineSkalModstanderHave
void fatigueStep(GameShell &shell);            // lineUpdaterFunky
void matchRefresh(GameShell &shell);
void commonStep(GameShell &shell, int screen);

// Match clock (match_clock.cpp).
std::string clockSeconds(std::int32_t elapsedMs); // "00" to "59"
void startClock(GameShell &shell);
void showClock(GameShell &shell);

// The twelve highlight clips, in the order of their rows.
enum class Clip : std::uint8_t {
    Ascorer1,
    Ascorer2,
    Ascorer3,
    Bscorer1,
    Bscorer2,
    Bscorer3,
    Amisses1,
    Amisses2,
    Amisses3,
    Bmisses1,
    Bmisses2,
    Bmisses3,
    Count
};

// One clip of the highlight table (highlight_clip.cpp). `className` is the
// display class the clip plays under, the one place "aniAscorer1" and the
// others are spelled.
struct HighlightClip {
    Clip id;
    const char *className;
    const char *sound;
    int soundFrame;
    int lastFrame;
};
const std::array<HighlightClip, 12> &highlightClips();
const HighlightClip &highlightClip(Clip clip);
// Adds the clip on top of the display at (x, y), playing from frame 1.
platform::ObjectId startHighlightClip(GameShell &shell, Clip clip, int x, int y);
// The size of every highlight clip's box: the rink's.
inline constexpr int kClipW = kRink.w;
inline constexpr int kClipH = kRink.h;

// Registers the look of the twelve clips and of the two lines standing at
// the face-off between them (clip_art.cpp).
void registerHighlightClipArt();
// The look of the lines at the face-off, a picture of the rink's size.
inline constexpr const char *kFaceOffLook = "match_faceoff";

// The screens (one file each family).
void defineMatchStart(GameShell &shell);
void defineChancePhase(GameShell &shell);
void defineDrawPhases(GameShell &shell);
void defineGoalPhases(GameShell &shell);

} // namespace match
} // namespace rinkside
