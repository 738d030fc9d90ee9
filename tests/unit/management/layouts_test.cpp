// The club management screens' layouts: every control the rules name is
// there, everything sits inside its area, buttons are large enough, texts
// fit their boxes and every picture has its artwork.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "management/layouts.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/arenas.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"

namespace {

using rinkside::GameShell;
using rinkside::platform::ControlKind;
using rinkside::platform::ControlSpec;

// Screen numbers in steps of ten. The five arena offers are 75 to 115, between Stadium at 65 and
// the Sell arena screen at 125.
const int kScreens[] = {25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125};

// Counts characters, not bytes, in UTF-8: a continuation byte has the top bits 10 and is passed
// over. A two-byte letter such as C3 96 counts once, for C3, because 96 masked with C0 gives 80.
std::size_t codePointCount(const std::string &s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// A generous estimate of a line of text: 0.56 em per character.
double textWidth(std::size_t chars, int fontSize) { return static_cast<double>(chars) * fontSize * 0.56; }

// With a start position of 0, rfind can match at the front alone, so a prefix found later in the
// string does not count.
bool startsWith(const std::string &s, const std::string &prefix) { return s.rfind(prefix, 0) == 0; }

// The longest text a display field of these screens ever shows.
std::size_t longestValue(const std::string &field) {
    // The order of these tests matters, since the first match decides. Name comes first, so
    // subName1Display and buyplayerName1Display get 14 before a prefix is looked at.
    if (field.find("Name") != std::string::npos)
        return startsWith(field, "stadion") ? 9 : 14; // "Bugsville"; a player's name
    // The capital P matters: buyplayerP1Display holds one character, while buyprice1Display does
    // not match and falls through to 7.
    if (startsWith(field, "psub") || startsWith(field, "buyplayerP"))
        return 1;
    if (startsWith(field, "trainCamp"))
        return 3; // 0..304
    // Matches both spellings of the line totals, defenseTotalLine1Display and line1TotalDisplay.
    if (field.find("Total") != std::string::npos)
        return 5;
    // Also the answer for a field no test above knows, such as tosub1Display. A new field with
    // longer values needs a case of its own, or the fit test measures it too short.
    return 7; // money, prices, capacities
}

// Google Test builds a new fixture for each test, so each has its own session. The layouts are
// read by screen number through layoutOf, without entering the screens.
struct ManagementLayouts : ::testing::Test {
    rinkside::scenario::Session session;
    GameShell &shell() { return session.shell(); }
};

// Two nested limits: the whole canvas for each control, then the content area from x 144 to 792
// and y 44 to 408 for those outside the shared frame. Touching the edge is allowed: x 700 with
// width 92 ends at 792 and passes, width 93 does not.
TEST_F(ManagementLayouts, ControlsStayInsideTheirAreas) {
    for (int n : kScreens) {
        for (const ControlSpec &c : shell().layoutOf(n).controls) {
            SCOPED_TRACE("screen " + std::to_string(n) + " " + c.name);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.w, rinkside::platform::kCanvasWidth);
            EXPECT_LE(c.y + c.h, rinkside::platform::kCanvasHeight);
            // The least size is checked before frame controls are skipped, so the navigation
            // buttons must meet it too.
            if (c.kind == ControlKind::Button) {
                EXPECT_GE(c.w, rinkside::platform::kMinButtonSide);
                EXPECT_GE(c.h, rinkside::platform::kMinButtonSide);
            }
            // Frame controls may lie outside the content area; they have already been held to the
            // canvas above.
            if (rinkside::layout::isFrameControl(c.name))
                continue;
            EXPECT_GE(c.x, 144);
            EXPECT_LE(c.x + c.w, 792);
            EXPECT_GE(c.y, 44);
            EXPECT_LE(c.y + c.h, 408);
        }
    }
    // The arena picture is a display object put up at run time, not a control of a layout, so the
    // loop above does not reach its rectangle.
    const auto r = rinkside::management::kArenaPictureRect;
    EXPECT_TRUE(r.x >= 144 && r.x + r.w <= 792 && r.y >= 44 && r.y + r.h <= 408);
}

// Works from an estimated width, not from real font measures, so a pass depends on the 0.56 em
// factor being generous enough for the font in use.
TEST_F(ManagementLayouts, TextsFitTheirBoxes) {
    for (int n : kScreens) {
        for (const ControlSpec &c : shell().layoutOf(n).controls) {
            if (c.kind != ControlKind::Text && c.kind != ControlKind::Button)
                continue;
            if (rinkside::layout::isFrameControl(c.name))
                continue;
            SCOPED_TRACE("screen " + std::to_string(n) + " " + c.name);
            // Buttons and text_ labels show the text written in the layout, so that text is
            // measured. Other text controls are filled at run time, and their name tells how long
            // the value can get.
            bool fixedText = c.kind == ControlKind::Button || startsWith(c.name, "text_");
            std::size_t chars = fixedText ? codePointCount(c.text) : longestValue(c.name);
            // A wrapped text may use several lines at 1.25 times the font size. 40 characters at
            // size 12 are about 268.8 wide; in a box 100 wide that is 3 lines, plus 1, so the box
            // must be at least 60 high.
            if (c.wrap) {
                double lines = std::ceil(textWidth(chars, c.fontSize) / c.w) + 1; // one for word breaks
                EXPECT_LE(lines * c.fontSize * 1.25, c.h);
            } else {
                // A single line must fit as it stands: 7 characters at size 14 are estimated at
                // 54.88 wide and need a height of 16.8.
                EXPECT_LE(textWidth(chars, c.fontSize), c.w);
                EXPECT_LE(c.fontSize * 1.2, c.h);
            }
        }
    }
}

// Pins the control names that scripts and screen code use as keys. Renaming a control in a layout,
// or changing its kind, fails here with the name and the screen.
TEST_F(ManagementLayouts, EveryNamedControlIsOnItsScreen) {
    // The ASSERT leaves this lambda alone, not the test: it keeps the null pointer from being
    // read, and the remaining names are still checked.
    auto expectOn = [&](int n, const std::string &name, ControlKind kind) {
        const ControlSpec *c = shell().layoutOf(n).find(name);
        ASSERT_NE(c, nullptr) << name << " on screen " << n;
        EXPECT_EQ(c->kind, kind) << name << " on screen " << n;
    };
    // The same eight buttons are wanted on each screen, with a suffix of the screen's own:
    // home_btn3 on 25, home_btn41 on 45. The button for the current screen must be there as well.
    auto navBar = [&](int n, const std::string &suffix) {
        for (const char *word : {"home", "playcup", "playdollar", "teamandtactic", "trainingcamp", "sellandbuyplayers",
                                 "stadium", "instructions"})
            expectOn(n, std::string(word) + "_btn" + suffix, ControlKind::Button);
        expectOn(n, "dyntxterrorDisplay", ControlKind::Text);
        expectOn(n, "time_txt", ControlKind::Text);
    };
    navBar(25, "3");
    // The number k serves twice here: as the camp, with its three bonuses and price, and as the
    // line, with its totals.
    for (int k = 1; k <= 4; ++k) {
        std::string s = std::to_string(k);
        expectOn(25, "trainingCamp" + s + "_btn", ControlKind::Button);
        for (const char *v : {"Def", "Mid", "Att", "Price"})
            expectOn(25, "trainCamp" + s + v + "Display", ControlKind::Text);
        for (const std::string &f : {"defenseTotalLine" + s + "Display", "neutralTotalLine" + s + "Display",
                                     "attackTotalLine" + s + "Display", "line" + s + "TotalDisplay"})
            expectOn(25, f, ControlKind::Text);
    }
    // The picture names follow no single pattern (One, then 2 to 4), so they are spelled out and
    // not built from a number.
    for (const char *p : {"trainingCampDefault", "trainingCampOne", "trainingCamp2", "trainingCamp3", "trainingCamp4"})
        expectOn(25, p, ControlKind::Picture);
    expectOn(25, "gameMoneyDisplay", ControlKind::Text);

    navBar(35, "4");
    expectOn(35, "buyplayers_btn", ControlKind::Button);
    expectOn(35, "sellplayers_btn", ControlKind::Button);

    navBar(45, "41");
    for (int k = 1; k <= 3; ++k) {
        std::string s = std::to_string(k);
        expectOn(45, "buyplayer" + s + "_btn", ControlKind::Button);
        for (const std::string &f : {"buyplayerP" + s, "buyplayerName" + s, "buyplayerTo" + s, "buyprice" + s})
            expectOn(45, f + "Display", ControlKind::Text);
    }
    expectOn(45, "gameMoneyDisplay", ControlKind::Text);

    navBar(55, "42");
    for (int k = 1; k <= 5; ++k) {
        std::string s = std::to_string(k);
        // The number comes after btn here, unlike buyplayer1_btn on the buying screen.
        expectOn(55, "sell_btn" + s, ControlKind::Button);
        for (const std::string &f : {"psub" + s, "subName" + s, "tosub" + s, "sellplayerprice" + s})
            expectOn(55, f + "Display", ControlKind::Text);
    }
    expectOn(55, "gameMoneyDisplay", ControlKind::Text);

    navBar(65, "5");
    for (const char *f : {"stadionNameDisplay", "stadionCapacityDisplay", "stadionRatingDisplay"})
        expectOn(65, f, ControlKind::Text);
    expectOn(65, "buynewstadion_btn", ControlKind::Button);
    expectOn(65, "sellstadion_btn", ControlKind::Button);

    // Entry 0 is a filler, so that the row number can index the arena name directly.
    const char *buy[6] = {"", "Arctic", "Halle", "Bugsville", "Polar", "Madison"};
    for (int row = 1; row <= 5; ++row) {
        // Row 1 is screen 75 with suffix 51, row 5 is screen 115 with suffix 55.
        int n = 65 + 10 * row;
        std::string s = std::to_string(row);
        navBar(n, std::to_string(50 + row));
        // The last entry is made a std::string by hand because a braced list in a range-for needs
        // elements of one type.
        for (const std::string &f :
             {"stadionName" + s, "stadionPrice" + s, "stadionRating" + s, std::string("gameMoney")})
            expectOn(n, f + "Display", ControlKind::Text);
        expectOn(n, "stadionprevious_btn" + s, ControlKind::Button);
        // The last arena has nothing after it, so its next button must be absent, not merely
        // unused.
        if (row < 5)
            expectOn(n, "stadionnext_btn" + s, ControlKind::Button);
        else
            EXPECT_EQ(shell().layoutOf(n).find("stadionnext_btn5"), nullptr);
        expectOn(n, std::string("buystadion") + buy[row] + "_btn", ControlKind::Button);
    }

    navBar(125, "Sell");
    for (const char *f :
         {"stadionNamesellDisplay", "stadionPricesellDisplay", "stadionRatingSellDisplay", "gameMoneyDisplay"})
        expectOn(125, f, ControlKind::Text);
    expectOn(125, "sellstadion1_btn", ControlKind::Button);
    expectOn(125, "stadionpreviousSell_btn", ControlKind::Button);
}

// Gathers the background and art names of the screens and the arena pictures into one set, so each
// file is looked up once however many controls share it.
TEST_F(ManagementLayouts, EveryPictureHasItsArtwork) {
    // Shared artwork that is let off the file check below. A name added here is no longer looked
    // for on disk.
    const std::set<std::string> generic = {"button",      "button_small",       "button_arrow_up", "button_arrow_down",
                                           "nav_button",  "nav_button_current", "panel",           "panel_dark",
                                           "message_bar", "question_button",    "bg_boards",       "bg_rink",
                                           "bg_home",     "clip_important",     "clip_video"};
    std::set<std::string> art;
    for (int n : kScreens) {
        const auto &l = shell().layoutOf(n);
        art.insert(l.background);
        for (const ControlSpec &c : l.controls)
            if (!c.art.empty())
                art.insert(c.art);
    }
    // Kept apart from the other art so that the count means something: two arenas sharing a
    // picture would give 5, not 6.
    std::set<std::string> arenaPictures;
    for (const auto &a : rinkside::kArenas) {
        art.insert(a.picture);
        arenaPictures.insert(a.picture);
    }
    EXPECT_EQ(arenaPictures.size(), 6u);
    // RINKSIDE_SCENARIO_DIR has to come from the build as a string; the artwork is looked for two
    // levels above it, under assets/art.
    const std::filesystem::path dir = std::filesystem::path(RINKSIDE_SCENARIO_DIR) / ".." / ".." / "assets" / "art";
    for (const std::string &a : art) {
        // A layout may have no background, which arrives here as an empty name.
        if (a.empty() || generic.count(a))
            continue;
        EXPECT_TRUE(std::filesystem::exists(dir / (a + ".svg"))) << a;
    }
}

} // namespace
