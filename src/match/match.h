// The live match: the pieces the match screens are built from. Each screen's
// entry routine (match_start.cpp, draws.cpp, goal_phases.cpp) strings them
// together in its own order.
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

// Where a highlight clip is placed over the rink.
inline constexpr int kClipX = 294;
inline constexpr int kClipY = 200;

// The set of line buttons a match screen carries: 1 on Match start, 2 on
// the Chance phase, ... 9 on the Opponent miss phase.
int buttonSetOf(int screenNumber);
std::string lineButtonName(int line, int set);  // line1_btn2
std::string lineHandlerName(int line, int set); // line1Btn2
std::string ownMarkerName(int line);            // line1_mc
std::string oppMarkerName(int line);            // line1opp_mc

// Line choice and fatigue (lines.cpp).
void bindLineButtons(GameShell &shell, int set);
void putLineOnIce(GameShell &shell, int line); // the handler of every line button
void ownLineChoice(GameShell &shell);          // hvilkenFarve
void opponentLineChoice(GameShell &shell);     // HvilkenLineSkalModstanderHave
void fatigueStep(GameShell &shell);            // lineUpdaterFunky
void matchRefresh(GameShell &shell);
void commonStep(GameShell &shell, int set);

// Match clock (match_start.cpp).
std::string clockSeconds(std::int32_t elapsedMs); // "00" to "59"
void showClock(GameShell &shell);

// One clip of the highlight table (highlight_clip.cpp).
struct HighlightClip {
    const char *className;
    const char *sound;
    int soundFrame;
    int lastFrame;
};
const std::array<HighlightClip, 12> &highlightClips();
const HighlightClip &highlightClip(const std::string &className);
// Adds the clip on top of the display at (x, y), playing from frame 1.
platform::ObjectId startHighlightClip(GameShell &shell, const std::string &className, int x, int y);
// The size of every highlight clip's box.
inline constexpr int kClipW = 340;
inline constexpr int kClipH = 200;

// Registers the look of the twelve clips (clip_art.cpp).
void registerHighlightClipArt();

// The screens (one file each family).
void defineMatchStart(GameShell &shell);
void defineChancePhase(GameShell &shell);
void defineDrawPhases(GameShell &shell);
void defineGoalPhases(GameShell &shell);

} // namespace match
} // namespace rinkside
