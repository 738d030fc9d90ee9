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

// The scoreboard and the highlight line above the rink, centred on its red
// line like the rink itself.
constexpr int kBoardX = 110;
constexpr int kBoardW = 580;
static_assert(kBoardX + kBoardW / 2 == kRink.x + kRink.w / 2);

// One row per line down each side of the rink, in an opaque panel.
constexpr int kPanelTop = 134;
constexpr int kPanelW = 171;
constexpr int kPanelH = 264;
constexpr int kOwnPanelX = 8;
constexpr int kOppPanelX = platform::kCanvasWidth - kOwnPanelX - kPanelW;
constexpr int kRowTop = 176;
constexpr int kRowStep = 54;
// A row: the line's badge (the club's L button, the opponent's label) and
// its three zone values. Values run to four digits and below 0 as lines
// tire, so each column holds "-999" or "1699" with a gap to its neighbour.
constexpr int kBadge = 44;
constexpr int kValueW = 35;
constexpr int kValueStep = 37;
constexpr int kValueFont = 13;
constexpr unsigned kHeaderColour = 0xBFD8F0;

int rowY(int line) { return kRowTop + kRowStep * (line - 1); }

void addScoreboard(ScreenLayout &l) {
    layout::addPanel(l, "scoreboard", kBoardX, 48, kBoardW, 52, "match_scoreboard");
    layout::addField(l, "clubNameDisplay", 114, 56, 202, 36, 20, TextAlign::Right);
    layout::addField(l, "scorecounterAdisplay", 322, 52, 48, 44, 30, TextAlign::Center).text = "0";
    auto &clock = layout::addField(l, "timeDisplay", 376, 52, 48, 44, 26, TextAlign::Center);
    clock.text = "00";
    clock.color = 0xFFC940;
    layout::addField(l, "scorecounterBdisplay", 430, 52, 48, 44, 30, TextAlign::Center).text = "0";
    layout::addField(l, "clubNameoppDisplay", 484, 56, 202, 36, 20, TextAlign::Left);
    layout::addPanel(l, "highlight", kBoardX, 104, kBoardW, 28, "panel_dark");
    auto &info = layout::addField(l, "informationADisplay", kBoardX + 2, 105, kBoardW - 4, 26, 17, TextAlign::Center);
    info.color = 0xFFE9A8;
}

// The rink, and the two lines standing on it while no highlight clip plays.
void addRink(ScreenLayout &l) {
    layout::addPanel(l, "rink", kRink.x, kRink.y, kRink.w, kRink.h, "match_rink");
    auto &players = layout::addPicture(l, "faceoff", kRink.x, kRink.y, kRink.w, kRink.h, kFaceOffLook);
    for (const HighlightClip &clip : highlightClips())
        players.hiddenBy.emplace_back(clip.className);
}

// The panel of one side: its title and the three column headers.
void addPanel(ScreenLayout &l, const std::string &side, int x, const std::string &title, int valueX) {
    layout::addPanel(l, side + "_lines", x, kPanelTop, kPanelW, kPanelH, "match_lines_panel");
    layout::addText(l, side + "_lines", x + 6, kPanelTop + 4, kPanelW - 12, 20, title, 14);
    const char *headers[] = {"Def", "Mid", "Att"};
    for (int z = 0; z < 3; ++z) {
        auto &t = layout::addText(l, side + "_" + headers[z], valueX + kValueStep * z, kPanelTop + 24, kValueW, 16,
                                  headers[z], 12);
        t.align = TextAlign::Center;
        t.color = kHeaderColour;
    }
}

// A line's marker lies under its whole row: lit around the badge while the
// line is on the ice, plain while it is on the bench.
void addMarker(ScreenLayout &l, const char *name, int x, int y, const std::string &side) {
    auto &marker = layout::addPicture(l, name, x, y, kPanelW - 4, kRowStep, "match_row_bench_" + side);
    marker.tintArts = {{kOnIce, "match_row_on_ice_" + side}, {kOnBench, "match_row_bench_" + side}};
}

void addValues(ScreenLayout &l, const ZoneFields &f, int x, int y) {
    const char *const zones[] = {f.defense, f.midfield, f.attack};
    for (int z = 0; z < 3; ++z)
        layout::addField(l, zones[z], x + kValueStep * z, y, kValueW, kRowStep, kValueFont, TextAlign::Center);
}

// The club's lines down the left: the L button, then the values.
void addOwnLines(ScreenLayout &l, const MatchScreen &screen) {
    const int valueX = kOwnPanelX + 58;
    addPanel(l, "own", kOwnPanelX, "Your lines", valueX);
    for (int line = 1; line <= 4; ++line) {
        const auto at = static_cast<std::size_t>(line - 1);
        const int y = rowY(line);
        addMarker(l, kOwnMarkers[at], kOwnPanelX + 2, y, "left");
        layout::addButton(l, screen.lineButtons[at], kOwnPanelX + 7, y + 5, kBadge, kBadge, "L" + std::to_string(line),
                          "button_small");
        addValues(l, kLineTotalFields[at], valueX, y);
    }
}

// The opponent's lines down the right, facing the club's: the values, then
// the line's label.
void addOpponentLines(ScreenLayout &l) {
    const int valueX = kOppPanelX + 4;
    addPanel(l, "opp", kOppPanelX, "Opponent lines", valueX);
    for (int line = 1; line <= 4; ++line) {
        const auto at = static_cast<std::size_t>(line - 1);
        const int y = rowY(line);
        const std::string n = std::to_string(line);
        addMarker(l, kOppMarkers[at], kOppPanelX + 2, y, "right");
        addValues(l, kOppLineFields[at], valueX, y);
        auto &label =
            layout::addText(l, "opp_line" + n, kOppPanelX + kPanelW - 7 - kBadge, y + 5, kBadge, kBadge, "L" + n, 16);
        label.align = TextAlign::Center;
    }
}

} // namespace

ScreenLayout matchLayout(int screen) {
    ScreenLayout l = layout::frame(screen, "Live match", "bg_arena");
    // No Navigation bar: the title starts at the left edge.
    for (auto &c : l.controls)
        if (c.name == "text_title")
            c.x = kOwnPanelX + 8;
    addScoreboard(l);
    addRink(l);
    addOwnLines(l, matchScreen(screen));
    addOpponentLines(l);
    // From the free left gutter to the advert corner.
    layout::addMessageLine(l, kOwnPanelX, platform::kAdvertTop, platform::kAdvertLeft - 6 - kOwnPanelX,
                           platform::kAdvertHeight);
    return l;
}

} // namespace rinkside::match
