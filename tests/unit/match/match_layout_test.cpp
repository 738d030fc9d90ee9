// The rink layout of the nine match screens and the look of the clips.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "match/match.h"
#include "match/names.h"
#include "match_test_support.h"
#include "platform/clip_art.h"

namespace rinkside::match {
namespace {

using platform::ControlKind;

constexpr int kScreens[] = {195, 196, 205, 215, 225, 235, 245, 255, 265};

std::vector<std::string> namedControls() {
    std::vector<std::string> names = {"timeDisplay",
                                      "scorecounterAdisplay",
                                      "scorecounterBdisplay",
                                      "informationADisplay",
                                      "clubNameDisplay",
                                      "clubNameoppDisplay",
                                      "time_txt",
                                      "dyntxterrorDisplay"};
    for (int line = 1; line <= 4; ++line) {
        std::string L = "Line" + std::to_string(line);
        for (const char *zone : {"defenseTotal", "neutralTotal", "attackTotal"}) {
            names.push_back(zone + L + "Display");
            names.push_back(zone + L + "OppDisplay");
        }
        names.push_back("line" + std::to_string(line) + "_mc");
        names.push_back("line" + std::to_string(line) + "opp_mc");
    }
    return names;
}

// Line button N of set S is lineN_btnS, bound to lineNBtnS.
std::string lineButton(int line, int set) { return "line" + std::to_string(line) + "_btn" + std::to_string(set); }
std::string lineHandler(int line, int set) { return "line" + std::to_string(line) + "Btn" + std::to_string(set); }

TEST(MatchLayout, EveryScreenCarriesTheRinkAndItsOwnLineButtons) {
    test::Game g;
    // Set S belongs to the S-th match screen: 1 on Match start ... 9 on the
    // Opponent miss phase.
    ASSERT_EQ(matchScreens().size(), std::size(kScreens));
    const auto &first = g.shell.layoutOf(195);
    for (int set = 1; set <= 9; ++set) {
        const int screen = kScreens[set - 1];
        SCOPED_TRACE("screen " + std::to_string(screen));
        const MatchScreen &row = matchScreens()[static_cast<std::size_t>(set - 1)];
        EXPECT_EQ(row.screen, screen);
        EXPECT_EQ(&matchScreen(screen), &row);
        const auto &l = g.shell.layoutOf(screen);
        for (const auto &name : namedControls())
            EXPECT_NE(l.find(name), nullptr) << name;
        for (int line = 1; line <= 4; ++line) {
            EXPECT_EQ(row.lineButtons[static_cast<std::size_t>(line - 1)], lineButton(line, set));
            EXPECT_EQ(row.lineHandlers[static_cast<std::size_t>(line - 1)], lineHandler(line, set));
            const auto *button = l.find(lineButton(line, set));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->kind, ControlKind::Button);
            // Same place on every match screen.
            const auto *there = first.find(lineButton(line, 1));
            EXPECT_EQ(button->x, there->x);
            EXPECT_EQ(button->y, there->y);
            for (int other = 1; other <= 9; ++other)
                if (other != set) {
                    EXPECT_EQ(l.find(lineButton(line, other)), nullptr);
                }
        }
        int buttons = 0;
        for (const auto &c : l.controls) {
            EXPECT_GE(c.x, 0) << c.name;
            EXPECT_GE(c.y, 0) << c.name;
            EXPECT_LE(c.x + c.w, platform::kCanvasWidth) << c.name;
            EXPECT_LE(c.y + c.h, platform::kCanvasHeight) << c.name;
            if (c.kind == ControlKind::Button) {
                ++buttons;
                EXPECT_GE(c.w, platform::kMinButtonSide) << c.name;
                EXPECT_GE(c.h, platform::kMinButtonSide) << c.name;
            }
            if (c.name != "text_title" && c.name != "time_txt" && c.name != "dyntxterrorDisplay") {
                EXPECT_GE(c.x, 144) << c.name;
                EXPECT_GE(c.y, 44) << c.name;
                EXPECT_LE(c.y + c.h, 408) << c.name;
            }
        }
        EXPECT_EQ(buttons, 4); // no Navigation bar
        // Nothing but panels lies on top of anything else.
        for (const auto &a : l.controls)
            for (const auto &b : l.controls)
                if (&a < &b && a.kind != ControlKind::Panel && b.kind != ControlKind::Panel && a.name != "text_title") {
                    EXPECT_FALSE(platform::overlaps({a.x, a.y, a.w, a.h}, {b.x, b.y, b.w, b.h}))
                        << a.name << " / " << b.name;
                }
    }
}

// Tired lines go below 0 and cup opponents reach 1699: every zone column
// must hold four characters of the game's font (a digit is about 0.65 of
// the font size wide) and keep clear of the column next to it, or the three
// values of a line run together into one number.
TEST(MatchLayout, ZoneColumnsHoldFourDigitValuesApart) {
    test::Game g;
    const auto &l = g.shell.layoutOf(196);
    for (const char *side : {"Display", "OppDisplay"})
        for (int line = 1; line <= 4; ++line) {
            std::string L = "Line" + std::to_string(line);
            const platform::ControlSpec *prev = nullptr;
            for (const char *zone : {"defenseTotal", "neutralTotal", "attackTotal"}) {
                const auto *f = l.find(zone + L + side);
                ASSERT_NE(f, nullptr);
                EXPECT_GE(f->w, 4 * 0.65 * f->fontSize) << f->name;
                if (prev != nullptr) {
                    EXPECT_GE(f->x, prev->x + prev->w + 1) << prev->name << " touches " << f->name;
                }
                prev = f;
            }
        }
}

TEST(MatchLayout, MarkersCounterAndClockCarryOverFromScreenToScreen) {
    test::Game g;
    g.platform.setRandomConstant(0.5);
    g.shell.enter(195);
    g.shell.display.setTint("line2_mc", kOnIce);
    g.shell.display.setText("scorecounterBdisplay", "3");
    g.shell.enter(205);
    EXPECT_EQ(g.shell.display.find("line2_mc")->tint, kOnIce);
    EXPECT_EQ(g.shell.display.text("scorecounterBdisplay"), "3");
}

std::string readArt(const std::string &name) {
    std::ifstream in(std::string(RINKSIDE_SCENARIO_DIR) + "/../../assets/art/" + name + ".svg");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HighlightClipArt, TwelveSceneLengthsMatchTheirClipsAndStayInTheirBox) {
    test::Game g; // installs the screens and registers the looks
    for (const auto &row : highlightClips()) {
        SCOPED_TRACE(row.className);
        const platform::ClipArt *art = platform::findClipArt(row.className);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->w, kClipW);
        EXPECT_EQ(art->h, kClipH);
        EXPECT_LE(kClipX + art->w, platform::kCanvasWidth);
        EXPECT_LE(kClipY + art->h, platform::kCanvasHeight);
        ASSERT_FALSE(art->tracks.empty());
        int lastKey = 0;
        for (const auto &t : art->tracks) {
            ASSERT_FALSE(t.keys.empty());
            EXPECT_GE(t.keys.front().frame, 1);
            for (std::size_t k = 1; k < t.keys.size(); ++k)
                EXPECT_LT(t.keys[k - 1].frame, t.keys[k].frame) << t.art;
            lastKey = std::max(lastKey, t.keys.back().frame);
            for (const auto &k : t.keys) {
                EXPECT_GE(k.x, -1e-9) << t.art << " frame " << k.frame;
                EXPECT_GE(k.y, -1e-9) << t.art << " frame " << k.frame;
                EXPECT_LE(k.x + t.w * k.scale, kClipW + 1e-9) << t.art << " frame " << k.frame;
                EXPECT_LE(k.y + t.h * k.scale, kClipH + 1e-9) << t.art << " frame " << k.frame;
            }
        }
        EXPECT_EQ(lastKey, row.lastFrame);
    }
}

TEST(MatchArt, EveryPieceIsDrawnAsPlainSvg) {
    test::Game g;
    static const std::set<std::string> generic = {"button",  "button_small", "panel",      "panel_dark",
                                                  "bg_rink", "bg_boards",    "message_bar"};
    std::set<std::string> arts;
    for (int screen : kScreens) {
        const auto &l = g.shell.layoutOf(screen);
        arts.insert(l.background);
        for (const auto &c : l.controls)
            if (!c.art.empty())
                arts.insert(c.art);
    }
    for (const auto &row : highlightClips())
        for (const auto &t : platform::findClipArt(row.className)->tracks)
            arts.insert(t.art);
    for (const auto &name : arts) {
        if (generic.count(name))
            continue;
        std::string svg = readArt(name);
        ASSERT_FALSE(svg.empty()) << name << ".svg is missing";
        EXPECT_NE(svg.find("viewBox"), std::string::npos) << name;
        for (const char *banned : {"<text", "<use", "<style", "hsl(", "filter", "mask", "href"})
            EXPECT_EQ(svg.find(banned), std::string::npos) << name << " uses " << banned;
    }
}

} // namespace
} // namespace rinkside::match
