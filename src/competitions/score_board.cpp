/*
 * Lays out the score board as one row on a dark panel: the club's name and goals, a dash, then the
 * opponent's goals and name.
 */
#include "competitions/competitions.h"
#include "shell/layout_kit.h"

namespace rinkside {

void addScoreBoard(platform::ScreenLayout &l, int top, int height, int scoreFont) {
    using namespace layout;
    using platform::TextAlign;
    // A height of 84 gives names 68 and scores 76.
    int inner = height - 16;
    addPanel(l, "score", kContentLeft, top, 648, height, "panel_dark");
    addField(l, "clubNameDisplay", 154, 56, 222, inner, 18, TextAlign::Right).wrap = true;
    addField(l, "scorecounterAdisplay", 382, 52, 60, inner + 8, scoreFont, TextAlign::Right);
    addText(l, "dash", 445, 52, 28, inner + 8, "-", scoreFont).align = TextAlign::Center;
    addField(l, "scorecounterBdisplay", 476, 52, 60, inner + 8, scoreFont);
    addField(l, "clubNameoppDisplay", 542, 56, 240, inner, 18).wrap = true;
}

} // namespace rinkside
