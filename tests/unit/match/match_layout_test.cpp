// The rink layout of the nine match screens and the look of the clips.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "match/match.h"
#include "match/names.h"
#include "match_test_support.h"
#include "platform/clip_art.h"
#include "shell/layout_kit.h"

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
            // Between the header and the message line.
            if (!layout::isFrameControl(c.name)) {
                EXPECT_GE(c.y, 44) << c.name;
                EXPECT_LE(c.y + c.h, 408) << c.name;
            }
            if (c.kind == ControlKind::Text) {
                EXPECT_GE(c.fontSize, 11) << c.name;
            }
        }
        EXPECT_EQ(buttons, 4); // no Navigation bar
        // Nothing but panels lies on top of anything else, but a line's
        // marker, which lies under its own row and holds it whole; and the
        // lines at the face-off stand on the rink alone.
        auto isMarker = [](const std::string &name) { return name.size() > 3 && name.ends_with("_mc"); };
        auto inside = [](const platform::ControlSpec &in, const platform::ControlSpec &out) {
            return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
        };
        for (const auto &a : l.controls)
            for (const auto &b : l.controls) {
                if (&a >= &b || a.kind == ControlKind::Panel || b.kind == ControlKind::Panel ||
                    !platform::overlaps({a.x, a.y, a.w, a.h}, {b.x, b.y, b.w, b.h}))
                    continue;
                bool underRow = (isMarker(a.name) && !isMarker(b.name) && inside(b, a)) ||
                                (isMarker(b.name) && !isMarker(a.name) && inside(a, b));
                EXPECT_TRUE(underRow) << a.name << " / " << b.name;
            }
    }
}

// One rink, centred: the scoreboard and the highlight line sit on its red
// line, the line panels either side of it, and every clip plays exactly
// over it, wherever the clip is placed.
TEST(MatchLayout, OneRinkInTheMiddleUnderTheScoreboard) {
    test::Game g;
    const auto &l = g.shell.layoutOf(196);
    const auto *rink = l.find("panel_rink");
    ASSERT_NE(rink, nullptr);
    EXPECT_EQ(rink->x + rink->w / 2, platform::kCanvasWidth / 2);
    EXPECT_EQ(rink->w, kClipW);
    EXPECT_EQ(rink->h, kClipH);
    EXPECT_GE(rink->w, platform::kCanvasWidth / 2);
    for (const char *centred : {"panel_scoreboard", "informationADisplay", "timeDisplay"}) {
        const auto *c = l.find(centred);
        ASSERT_NE(c, nullptr) << centred;
        EXPECT_EQ(c->x + c->w / 2, platform::kCanvasWidth / 2) << centred;
    }
    const auto *own = l.find("panel_own_lines");
    const auto *opp = l.find("panel_opp_lines");
    ASSERT_TRUE(own && opp);
    EXPECT_LE(own->x + own->w, rink->x);
    EXPECT_GE(opp->x, rink->x + rink->w);
    for (const auto &row : highlightClips()) {
        const platform::ClipArt *art = platform::findClipArt(row.className);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(kClipX + art->x, rink->x) << row.className;
        EXPECT_EQ(kClipY + art->y, rink->y) << row.className;
        EXPECT_EQ(art->w, rink->w) << row.className;
        EXPECT_EQ(art->h, rink->h) << row.className;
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

// The markers keep their tints (the on-ice and the bench colour); the line
// on the ice shows it by the artwork of its whole row, lit around its own
// button or label, the others by a plain one, neither coloured.
TEST(MatchLayout, TheLineOnTheIceIsLitOnItsOwnRow) {
    test::Game g;
    g.platform.setRandomConstant(0.5);
    g.shell.enter(195);
    ASSERT_EQ(g.shell.screen(), 196);
    g.shell.press("line3_btn2");
    const auto &d = g.shell.display;
    auto art = [&](const char *marker) { return platform::artShown(*d.find(marker)); };
    const std::string lit = art("line3_mc").art, plain = art("line1_mc").art;
    EXPECT_NE(lit, plain);
    for (const char *m : {"line1_mc", "line2_mc", "line3_mc", "line4_mc"}) {
        EXPECT_EQ(art(m).tint, std::nullopt) << m;
        EXPECT_EQ(art(m).art, std::string(m) == "line3_mc" ? lit : plain) << m;
    }
    const platform::Rect row = d.find("line3_mc")->rect, button = d.find("line3_btn2")->rect;
    EXPECT_TRUE(button.x >= row.x && button.x + button.w <= row.x + row.w && button.y >= row.y &&
                button.y + button.h <= row.y + row.h);
    // The opponent's line on the ice is lit on its own side's artwork.
    int litOpp = 0;
    for (const char *m : {"line1opp_mc", "line2opp_mc", "line3opp_mc", "line4opp_mc"}) {
        EXPECT_EQ(art(m).tint, std::nullopt) << m;
        EXPECT_NE(art(m).art, lit) << m;
        EXPECT_NE(art(m).art, plain) << m;
        litOpp += d.find(m)->tint == kOnIce ? 1 : 0;
    }
    EXPECT_EQ(litOpp, 1);
}

// Between clips both lines stand on the rink at the face-off; a clip takes
// their place, starting from that very picture, and gives it back at its
// end.
TEST(MatchLayout, EveryClipStartsFromTheLinesStandingOnTheRink) {
    test::Game g;
    g.platform.setRandomConstant(0.5);
    g.shell.enter(195);
    const platform::Control *players = g.shell.display.find("faceoff");
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->design.art, kFaceOffLook);
    EXPECT_TRUE(g.shell.display.drawn(*players));
    const platform::ClipArt *faceOff = platform::findClipArt(kFaceOffLook);
    ASSERT_NE(faceOff, nullptr);
    // Frame 1 of a scene: every sprite that shows from the start.
    using Sprite = std::tuple<std::string, long, long, long>;
    auto frameOne = [](const platform::ClipArt &art) {
        std::multiset<Sprite> sprites;
        for (const auto &t : art.tracks)
            if (t.keys.front().frame == 1 && t.keys.front().alpha > 0) {
                const auto &k = t.keys.front();
                sprites.insert({t.art, std::lround(k.x), std::lround(k.y), std::lround(k.rotation) % 360});
            }
        return sprites;
    };
    const auto standing = frameOne(*faceOff);
    EXPECT_EQ(standing.size(), 13u); // six a side and the puck
    for (const auto &row : highlightClips()) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(frameOne(*platform::findClipArt(row.className)), standing);
        platform::ObjectId clip = startHighlightClip(g.shell, row.id, kClipX, kClipY);
        EXPECT_FALSE(g.shell.display.drawn(*players));
        g.shell.display.removeObject(clip);
        EXPECT_TRUE(g.shell.display.drawn(*players));
    }
}

// At its decisive frame, the sound frame, a clip says what happened in a
// word across a good part of the rink: GOAL! for a goal, SAVE! or MISS for
// a miss; never before it.
TEST(HighlightClipArt, TheDecisiveFrameSaysWhatHappened) {
    test::Game g;
    const std::set<std::string> goal = {"match_word_goal"}, miss = {"match_word_save", "match_word_miss"};
    for (const auto &row : highlightClips()) {
        SCOPED_TRACE(row.className);
        const bool isGoal = std::string(row.className).find("scorer") != std::string::npos;
        int words = 0;
        for (const auto &t : platform::findClipArt(row.className)->tracks) {
            if (!goal.count(t.art) && !miss.count(t.art))
                continue;
            ++words;
            EXPECT_TRUE((isGoal ? goal : miss).count(t.art)) << t.art;
            bool atSound = false;
            for (const auto &k : t.keys) {
                if (k.frame < row.soundFrame - 2) {
                    EXPECT_EQ(k.alpha, 0.0) << "frame " << k.frame;
                }
                if (k.frame >= row.soundFrame) {
                    EXPECT_EQ(k.alpha, 1.0) << "frame " << k.frame;
                    EXPECT_EQ(std::lround(k.rotation) % 360, 0) << "upright";
                    EXPECT_GE(t.w * k.scale, kClipW / 2.0);
                }
                atSound = atSound || k.frame == row.soundFrame;
            }
            EXPECT_TRUE(atSound);
        }
        EXPECT_EQ(words, 1);
    }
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
        EXPECT_GE(kClipX + art->x, 0);
        EXPECT_GE(kClipY + art->y, 0);
        EXPECT_LE(kClipX + art->x + art->w, platform::kCanvasWidth);
        EXPECT_LE(kClipY + art->y + art->h, platform::kCanvasHeight);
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
        for (const auto &c : l.controls) {
            if (!c.art.empty() && platform::findClipArt(c.art) == nullptr)
                arts.insert(c.art);
            for (const auto &t : c.tintArts)
                arts.insert(t.art);
        }
    }
    std::vector<std::string> looks = {kFaceOffLook};
    for (const auto &row : highlightClips())
        looks.emplace_back(row.className);
    for (const auto &look : looks)
        for (const auto &t : platform::findClipArt(look)->tracks)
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
