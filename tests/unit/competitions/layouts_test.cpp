// The competition screens' layouts: everything on the canvas and in its
// area, buttons large enough, texts inside their boxes, every named
// control placed and every artwork drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "competitions/comment_pools.h"
#include "platform/clip_art.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"

namespace rinkside {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

// The layouts of these five screens are read straight from a session that is never started, so the
// checks cover the design and not what happens at run time. One helper estimates whether a text
// fits its box, and another exempts the shared frame from the content area's limits. Fixed texts
// are measured where the controls are walked, and values filled in later are measured with their
// longest forms. The artwork check also needs the asset folder on disk, found relative to the
// scenario folder.
const int kScreens[] = {145, 155, 165, 175, 185};

// A generous estimate of a proportional font: 0.56 em a character, words
// wrapped greedily where the box wraps.
bool fits(const ControlSpec &c, const std::string &text) {
    const double em = 0.56 * c.fontSize;
    const double lineHeight = 1.2 * c.fontSize;
    if (!c.wrap)
        return em * static_cast<double>(text.size()) <= c.w && lineHeight <= c.h;
    int lines = 1;
    double used = 0;
    std::size_t at = 0;
    // The end is included so that an empty text still passes through once as one empty word. After
    // the last word, at lies one past the size and the loop ends.
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        double word = em * static_cast<double>(end - at);
        // Wrapping breaks only at spaces, so a single word wider than the box can never fit.
        if (word > c.w)
            return false;
        // A space is charged only when the line already holds something. In a box 100 wide at size
        // 10, two words of ten characters need 56 + 5.6 + 56 = 117.6, so the second starts a new
        // line with 56 used.
        double need = used == 0 ? word : used + em + word;
        if (need > c.w) {
            ++lines;
            used = word;
        } else {
            used = need;
        }
        at = end + 1;
    }
    return lines * lineHeight <= c.h;
}

// The shared frame: title, Play clock, message line and Navigation bar.
// The end screens' one button looks like a bar button but is content.
bool frameControl(const std::string &name) {
    if (name == "playcup_btn11" || name == "playcup_btn12")
        return false;
    return layout::isFrameControl(name);
}

TEST(CompetitionLayouts, OnTheCanvasInTheirAreaAndLargeEnough) {
    scenario::Session session;
    for (int screen : kScreens) {
        const auto &layout = session.shell().layoutOf(screen);
        for (const auto &c : layout.controls) {
            SCOPED_TRACE(std::to_string(screen) + " " + c.name);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.w, platform::kCanvasWidth);
            EXPECT_LE(c.y + c.h, platform::kCanvasHeight);
            if (c.kind == ControlKind::Button) {
                EXPECT_GE(c.w, platform::kMinButtonSide);
                EXPECT_GE(c.h, platform::kMinButtonSide);
            }
            // Content keeps to x 144 to 792 and y 44 to 408, edges included. Frame controls lie
            // around that area and need only stay on the canvas.
            if (!frameControl(c.name)) {
                EXPECT_GE(c.x, 144);
                EXPECT_LE(c.x + c.w, 792);
                EXPECT_GE(c.y, 44);
                EXPECT_LE(c.y + c.h, 408);
            }
            // Controls with no text of their own are filled while playing; their sizes are tested
            // with sample values in the next test.
            if (!c.text.empty()) {
                EXPECT_TRUE(fits(c, c.text)) << c.text;
            }
        }
    }
}

TEST(CompetitionLayouts, FieldsHoldTheirLongestValues) {
    scenario::Session session;
    const std::string club = "Columbus Blue Jackets";
    // A missing field ends only this call, because the assertion returns from the lambda, so the
    // remaining fields are still checked.
    auto check = [&](int screen, const std::string &field, const std::string &text) {
        const ControlSpec *c = session.shell().layoutOf(screen).find(field);
        ASSERT_NE(c, nullptr) << screen << " " << field;
        EXPECT_TRUE(fits(*c, text)) << screen << " " << field << ": " << text;
    };
    // The number does double duty: on screen 145 it is the offer, on 155 the line.
    for (int k = 1; k <= 4; ++k) {
        std::string n = std::to_string(k);
        check(145, "PlayDollar" + n + "TXTDisplay", club);
        // 20 is the highest odds an offer can carry.
        check(145, "odds" + n + "TXTDisplay", "20");
        for (int line = 1; line <= 4; ++line)
            for (const char *z : {"defenseTotal", "neutralTotal", "attackTotal", "Total"})
                check(145, "Line" + std::to_string(line) + z + "Club" + n + "TXTDisplay", line == 0 ? "" : "4800");
        std::string L = "Line" + n;
        check(155, "randomLine" + n + "defenseTotalCupClubDisplay", "1699");
        check(155, "defenseTotal" + L + "Display", "99999");
        check(155, "neutralTotal" + L + "Display", "99999");
    }
    // The up button still works at a stake of 1000, so the field has to show 1100 even though no
    // such bet is accepted.
    check(145, "betMoneyDisplay", "1100");
    check(145, "gameMoneyDisplay", "9999999");
    check(155, "whatCupFinalDisplay", "1/8 Final");
    // These screens share the field names for both clubs, so each needs its own check with the
    // long name.
    for (int screen : {155, 165, 175, 185}) {
        check(screen, "clubNameoppDisplay", club);
        check(screen, "clubNameDisplay", club);
    }
    for (int screen : {165, 175, 185}) {
        check(screen, "scorecounterAdisplay", "99");
        check(screen, "scorecounterBdisplay", "99");
    }
    // The longest messages of these screens.
    check(145, "dyntxterrorDisplay",
          "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to play against. The "
          "match will start immediately after.");
    check(185, "dyntxterrorDisplay",
          "Congratulations, you won 20000 dollars and have increased your money to 9999999 $$$ in total.");
    check(185, "dyntxterrorDisplay",
          "The 1/8 Final between Zd. Grollers and " + club + " ended in a draw, so you need to play a rematch.");
    check(185, "dyntxterrorDisplay",
          "Sorry, but your team has neither time or energy to play $$$ matches when playing for the cup trophy. Your "
          "next match is against " +
              club + " in the playoff 1/8 Final");
    check(165, "dyntxterrorDisplay",
          "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect as a manager. "
          "Congratulation champ!");
    // The longest comment any pool can make.
    GameState s;
    // A bare state is enough here, because fillComment takes everything it fills in from its
    // argument.
    s.opponent.clubNameopp = club;
    // All six places hold the same long name, so the result is equally long whichever player a
    // template names.
    s.spiller = {"M. Kjellströmsen", "M. Kjellströmsen", "M. Kjellströmsen",
                 "M. Kjellströmsen", "M. Kjellströmsen", "M. Kjellströmsen"};
    // The highest stake at the highest odds: 1000 x 20.
    s.bet.wonBet = 20000;
    s.bet.betMoney = 1000;
    s.match.scorecounterA = 12;
    s.match.scorecounterB = 11;
    // Texts of every pool appear in the same field on screen 185, so each filled template is
    // measured against that one box.
    for (CommentPool pool : kAllCommentPools)
        for (const auto &t : commentTemplates(pool))
            check(185, "resultCommentDisplay", fillComment(t, s));
}

TEST(CompetitionLayouts, NamedControlsArePlaced) {
    scenario::Session session;
    // A missing name is reported and the walk goes on, so one run lists them all.
    auto has = [&](int screen, const std::string &name) {
        EXPECT_NE(session.shell().layoutOf(screen).find(name), nullptr) << screen << " " << name;
    };
    int fields145 = 0;
    // The length test comes first because size() - 7 would wrap around on a shorter name and make
    // substr throw.
    for (const auto &c : session.shell().layoutOf(145).controls)
        if (c.kind == ControlKind::Text && c.name.size() > 7 && c.name.substr(c.name.size() - 7) == "Display" &&
            c.name != "dyntxterrorDisplay")
            ++fields145;
    // Each of the four offers has a name, its odds and 4 x 4 line numbers, 18 in all. That makes
    // 72, and the stake and the money bring it to 74.
    EXPECT_EQ(fields145, 74);
    for (const char *b : {"playDollarTxt1_btn", "playDollarTxt4_btn", "playDollarPilOp_btn", "playDollarPilNed_btn",
                          "home_btn8", "playdollar_btn8", "instructions_btn8", "dyntxterrorDisplay"})
        has(145, b);
    for (const char *b : {"cupPlay_btn", "home_btn9", "playcup_btn9", "stadium_btn9", "whatCupFinalDisplay",
                          "randomLine4attackTotalCupClubDisplay", "attackTotalLine4Display"})
        has(155, b);
    has(165, "playcup_btn11");
    has(175, "playcup_btn12");
    // The result screen's tests look up the managers and stop clips by these names and use what
    // they find without a null test.
    for (const char *b : {"scorecounterAdisplay",
                          "scorecounterBdisplay",
                          "clubNameDisplay",
                          "clubNameoppDisplay",
                          "resultCommentDisplay",
                          "dyntxterrorDisplay",
                          "time_txt",
                          "home_btn13",
                          "playcup_btn13",
                          "playdollar_btn13",
                          "teamandtactic_btn13",
                          "trainingcamp_btn13",
                          "sellandbuyplayers_btn13",
                          "stadium_btn13",
                          "instructions_btn13",
                          "managerWin_mc",
                          "managerDraw_mc",
                          "managerLost_mc",
                          "stopBill1",
                          "stopBill2"})
        has(185, b);
}

TEST(CompetitionLayouts, EveryArtworkIsDrawn) {
    // Names that count as drawn without a file of their own. Any other artwork needs an .svg of
    // the same name in the art folder, so a new shared look has to be added here.
    const std::set<std::string> generic = {"button",      "button_small",       "button_arrow_up", "button_arrow_down",
                                           "nav_button",  "nav_button_current", "panel",           "panel_dark",
                                           "message_bar", "question_button",    "bg_boards",       "bg_rink",
                                           "bg_home",     "clip_important",     "clip_video"};
    // The path climbs two levels from the scenario folder, so moving either folder breaks this
    // test.
    const std::filesystem::path art = std::filesystem::path(RINKSIDE_SCENARIO_DIR) / ".." / ".." / "assets" / "art";
    auto drawn = [&](const std::string &name) {
        return generic.count(name) || std::filesystem::exists(art / (name + ".svg"));
    };
    scenario::Session session;
    for (int screen : kScreens) {
        const auto &layout = session.shell().layoutOf(screen);
        EXPECT_TRUE(drawn(layout.background)) << layout.background;
        // A control without artwork is passed over, but the background above is always required.
        for (const auto &c : layout.controls)
            if (!c.art.empty()) {
                EXPECT_TRUE(drawn(c.art)) << screen << " " << c.name << " " << c.art;
            }
    }
    // These clips are looked up by class name, not through a layout, so the loop above doesn't
    // reach them. Each may have several tracks, and every one needs its artwork.
    for (const char *clip : {"dollarBill_mc", "fire_mc"}) {
        const platform::ClipArt *look = platform::findClipArt(clip);
        ASSERT_NE(look, nullptr) << clip;
        for (const auto &track : look->tracks)
            EXPECT_TRUE(drawn(track.art)) << clip << " " << track.art;
    }
}

} // namespace
} // namespace rinkside
