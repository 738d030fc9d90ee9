#include "match/match_layout.h"

#include <string>

#include "match/match.h"
#include "match/names.h"
#include "shell/layout_kit.h"
#include "shell/shared_fields.h"

namespace rinkside::match {

namespace {

using platform::ScreenLayout;
using platform::TextAlign;

constexpr int kRowTop = 202; // the first line's row; one row per line
constexpr int kRowStep = 50;
constexpr int kRowHeight = 44;
constexpr unsigned kHeaderColour = 0xBFD8F0;

int rowY(int line) { return kRowTop + kRowStep * (line - 1); }

void addScoreboard(ScreenLayout &l) {
    layout::addPanel(l, "scoreboard", 150, 46, 636, 58, "match_scoreboard");
    layout::addField(l, "clubNameDisplay", 160, 58, 200, 34, 20, TextAlign::Right);
    layout::addField(l, "scorecounterAdisplay", 368, 54, 44, 42, 30, TextAlign::Center).text = "0";
    auto &clock = layout::addField(l, "timeDisplay", 420, 54, 60, 42, 26, TextAlign::Center);
    clock.text = "00";
    clock.color = 0xFFC940;
    layout::addField(l, "scorecounterBdisplay", 488, 54, 44, 42, 30, TextAlign::Center).text = "0";
    layout::addField(l, "clubNameoppDisplay", 540, 58, 236, 34, 20, TextAlign::Left);
    layout::addPanel(l, "highlight", 150, 108, 636, 34, "panel_dark");
    auto &info = layout::addField(l, "informationADisplay", 150, 110, 636, 30, 18, TextAlign::Center);
    info.color = 0xFFE9A8;
}

void addHeader(ScreenLayout &l, const std::string &name, int x, int y, int w, const std::string &text) {
    auto &t = layout::addText(l, name, x, y, w, 22, text, 12);
    t.align = TextAlign::Center;
    t.color = kHeaderColour;
}

// The club's lines down the left: button, marker, defense, neutral, attack.
// Zone values run to four digits and below 0 as lines tire, so each column
// holds "-999" or "1699" with a gap to its neighbour.
constexpr int kOwnFieldX = 200;
constexpr int kOwnFieldW = 30;
constexpr int kOwnFieldStep = 31;
constexpr int kOwnFont = 11;
constexpr int kOppFieldX = 651;
constexpr int kOppFieldW = 36;
constexpr int kOppFieldStep = 37;
constexpr int kOppFont = 12;
constexpr int kMarkerW = 6;

void addOwnLines(ScreenLayout &l, const MatchScreen &screen) {
    layout::addPanel(l, "own_lines", 144, 144, 150, 262, "panel_dark");
    layout::addText(l, "own_lines", 146, 146, 144, 24, "Your lines", 14);
    const char *headers[] = {"Def", "Mid", "Att"};
    const char *names[] = {"own_def", "own_mid", "own_att"};
    for (int z = 0; z < 3; ++z)
        addHeader(l, names[z], kOwnFieldX + kOwnFieldStep * z, 174, kOwnFieldW, headers[z]);
    for (int line = 1; line <= 4; ++line) {
        const auto at = static_cast<std::size_t>(line - 1);
        const ZoneFields &f = kLineTotalFields[at];
        const char *const zones[] = {f.defense, f.midfield, f.attack};
        int y = rowY(line);
        layout::addButton(l, screen.lineButtons[at], 146, y, 44, kRowHeight, "L" + std::to_string(line),
                          "button_small");
        layout::addPicture(l, kOwnMarkers[at], 192, y, kMarkerW, kRowHeight, "match_line_marker");
        for (int z = 0; z < 3; ++z)
            layout::addField(l, zones[z], kOwnFieldX + kOwnFieldStep * z, y, kOwnFieldW, kRowHeight, kOwnFont,
                             TextAlign::Center);
    }
}

// The opponent's lines down the right: marker, defense, neutral, attack.
void addOpponentLines(ScreenLayout &l) {
    layout::addPanel(l, "opp_lines", 638, 144, 154, 262, "panel_dark");
    layout::addText(l, "opp_lines", 642, 146, 148, 24, "Opponent lines", 14);
    const char *headers[] = {"Def", "Mid", "Att"};
    const char *names[] = {"opp_def", "opp_mid", "opp_att"};
    for (int z = 0; z < 3; ++z)
        addHeader(l, names[z], kOppFieldX + kOppFieldStep * z, 174, kOppFieldW, headers[z]);
    for (int line = 1; line <= 4; ++line) {
        const auto at = static_cast<std::size_t>(line - 1);
        const ZoneFields &f = kOppLineFields[at];
        const char *const zones[] = {f.defense, f.midfield, f.attack};
        std::string n = std::to_string(line);
        int y = rowY(line);
        layout::addPicture(l, kOppMarkers[at], 642, y, kMarkerW, kRowHeight, "match_line_marker");
        for (int z = 0; z < 3; ++z)
            layout::addField(l, zones[z], kOppFieldX + kOppFieldStep * z, y, kOppFieldW, kRowHeight, kOppFont,
                             TextAlign::Center);
        auto &label = layout::addText(l, "opp_line" + n, 764, y + 11, 26, 22, "L" + n, 14);
        label.align = TextAlign::Center;
        label.color = kHeaderColour;
    }
}

} // namespace

ScreenLayout matchLayout(int screen) {
    ScreenLayout l = layout::frame(screen, "Live match", "bg_rink");
    addScoreboard(l);
    // The window the highlight clips play in.
    layout::addPanel(l, "rink_window", kClipX, kClipY, kClipW, kClipH, "match_rink_window");
    addOwnLines(l, matchScreen(screen));
    addOpponentLines(l);
    layout::addMessageLine(l);
    return l;
}

} // namespace rinkside::match
