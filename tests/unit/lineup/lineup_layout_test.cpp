// The line-up card of each Team-and-tactic screen: every control the game
// writes or binds is placed, inside the canvas and the content area, big
// enough to tap and to hold its text, and drawn with artwork that exists.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lineup/editor.h"
#include "lineup/names.h"
#include "platform/headless.h"
#include "platform/layout.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"
#include "shell/shared_fields.h"

namespace rinkside::lineup {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Ends in a slash so that an artwork name and ".svg" can be appended directly; the path climbs two
// directories from the scenario directory.
const std::string kArtDir = std::string(RINKSIDE_SCENARIO_DIR) + "/../../assets/art/";

// The artwork the front-end ships.
const std::set<std::string> kGenericArt = {"button",      "button_small",       "button_arrow_up", "button_arrow_down",
                                           "nav_button",  "nav_button_current", "panel",           "panel_dark",
                                           "message_bar", "question_button",    "bg_boards",       "bg_rink",
                                           "bg_home",     "clip_important",     "clip_video"};

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "é" is C3
// A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so the result is 1 where size()
// gives 2.
std::size_t letters(const std::string &utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// A generous width for a text in a proportional font.
int textWidth(std::size_t chars, int fontSize) { return static_cast<int>(chars * fontSize * 0.55 + 0.5); }

// The strict comparisons let controls share an edge: one at x 10 with width 50 ends at 60, and a
// neighbour starting at 60 does not overlap it.
bool overlap(const ControlSpec &a, const ControlSpec &b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Lines are numbered from 1 and the table from 0; at() throws for a line outside the table instead
// of reading past it.
std::vector<std::string> totalFieldsOf(int line) {
    const ZoneFields &f = kLineTotalFields.at(static_cast<std::size_t>(line - 1));
    return {f.defense, f.midfield, f.attack, f.total};
}

// Gathers the names from the same tables the editor uses, so a button added there must also be
// placed in the layout. The line's screen must have a navigation bar, as the result of navBarOf is
// dereferenced directly.
std::vector<std::string> buttonsOf(int line) {
    const ScreenNames &n = namesOfLine(line);
    std::vector<std::string> out;
    for (const char *b : navBarOf(n.number)->buttons)
        out.push_back(b);
    for (const LineSwitch &s : n.switches)
        out.push_back(s.button);
    for (const ButtonName &b : n.slots)
        out.push_back(b.button);
    for (const ButtonName &b : n.bench)
        out.push_back(b.button);
    out.push_back(n.replace.in.button);
    out.push_back(n.replace.out.button);
    return out;
}

// The names stand apart from the other fields because they also have a minimum width of their own
// to meet. The first two belong to the players held for a replacement.
std::vector<std::string> nameFieldsOf(int line) {
    std::vector<std::string> out{"indnameDisplay", "udnameDisplay"};
    for (const EntryFields &f : namesOfLine(line).slotFields)
        out.push_back(f.name);
    for (const EntryFields &f : kBenchFields)
        out.push_back(f.name);
    return out;
}

// Names come in through nameFieldsOf, so the two loops below add only position and rating; adding
// the name there too would list it twice and upset the expected count.
std::vector<std::string> fieldsOf(int line) {
    std::vector<std::string> out{"dyntxterrorDisplay", "time_txt",   "indpDisplay",
                                 "indtoDisplay",       "udpDisplay", "udtoDisplay"};
    for (const std::string &n : nameFieldsOf(line))
        out.push_back(n);
    for (const EntryFields &f : namesOfLine(line).slotFields) {
        out.push_back(f.position);
        out.push_back(f.rating);
    }
    for (const EntryFields &f : kBenchFields) {
        out.push_back(f.position);
        out.push_back(f.rating);
    }
    for (const std::string &t : totalFieldsOf(line))
        out.push_back(t);
    return out;
}

TEST(LineupLayout, EveryNamedControlIsPlaced) {
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const platform::ScreenLayout l = lineupLayout(line);
        for (const std::string &b : buttonsOf(line)) {
            const ControlSpec *c = l.find(b);
            // An assertion rather than an expectation, since the next line dereferences the
            // pointer.
            ASSERT_NE(c, nullptr) << b;
            EXPECT_EQ(c->kind, ControlKind::Button) << b;
        }
        const std::vector<std::string> fields = fieldsOf(line);
        // Six fixed fields, two held names, three fields for each of six slots (18) and five bench
        // places (15), and four totals: 6 + 2 + 18 + 15 + 4 = 45.
        EXPECT_EQ(fields.size(), 45u); // the page's 43 fields, the message line and the clock
        for (const std::string &f : fields) {
            const ControlSpec *c = l.find(f);
            ASSERT_NE(c, nullptr) << f;
            EXPECT_EQ(c->kind, ControlKind::Text) << f;
        }
        // The screen says which line it holds.
        const ControlSpec *onShow = l.find("text_lineOnShow" + std::to_string(line));
        ASSERT_NE(onShow, nullptr);
        EXPECT_EQ(onShow->text, "Line " + std::to_string(line));
    }
}

TEST(LineupLayout, ControlsFitTheCanvasAndTheirTexts) {
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const platform::ScreenLayout l = lineupLayout(line);
        std::set<std::string> names;
        for (const ControlSpec &c : l.controls) {
            SCOPED_TRACE(c.name);
            // A look-up by name gives back a single control, so a second one of the same name
            // could not be reached that way. insert() reports false in second when the name is
            // already in the set.
            EXPECT_TRUE(names.insert(c.name).second) << "placed twice";
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.w, platform::kCanvasWidth);
            EXPECT_LE(c.y + c.h, platform::kCanvasHeight);
            // Frame controls may lie outside the content area but still have to fit the canvas.
            // For the rest the limits are inclusive: a control at x 700 may be up to 92 wide,
            // ending exactly at 792.
            if (!layout::isFrameControl(c.name)) {
                EXPECT_GE(c.x, 144);
                EXPECT_LE(c.x + c.w, 792);
                EXPECT_GE(c.y, 44);
                EXPECT_LE(c.y + c.h, 408);
            }
            if (c.kind == ControlKind::Button) {
                EXPECT_GE(c.w, platform::kMinButtonSide);
                EXPECT_GE(c.h, platform::kMinButtonSide);
            }
            if ((c.kind == ControlKind::Text || c.kind == ControlKind::Button) && !c.wrap) {
                EXPECT_LE(textWidth(letters(c.text), c.fontSize), c.w) << c.text;
                if (c.kind == ControlKind::Text) {
                    EXPECT_GE(c.h, c.fontSize + 4);
                }
            }
            // Only the control's own artwork is looked up here; the artwork of its state looks is
            // opened in ArtworkIsPlainSvgOfItsPlacedSize.
            if (!c.art.empty() && !kGenericArt.count(c.art)) {
                EXPECT_TRUE(std::ifstream(kArtDir + c.art + ".svg").good()) << c.art;
            }
        }
        // Starting j after i compares each pair once and never a control with itself.
        for (std::size_t i = 0; i < l.controls.size(); ++i)
            for (std::size_t j = i + 1; j < l.controls.size(); ++j) {
                const ControlSpec &a = l.controls[i];
                const ControlSpec &b = l.controls[j];
                // Only controls of the same kind must keep apart; a text may lie on top of a
                // button.
                if (a.kind == b.kind && (a.kind == ControlKind::Button || a.kind == ControlKind::Text)) {
                    EXPECT_FALSE(overlap(a, b)) << a.name << " and " << b.name;
                }
            }
        // Room for long names with Latin Extended letters, and for ratings
        // and totals of four digits.
        for (const std::string &f : nameFieldsOf(line)) {
            const ControlSpec *c = l.find(f);
            // Eighteen letters at font size 12 ask for a width of 119.
            EXPECT_GE(c->w, textWidth(18, c->fontSize)) << f;
        }
        // Five characters leave one to spare beside four digits; at font size 12 that is a width
        // of 33.
        for (const std::string &f : totalFieldsOf(line))
            EXPECT_GE(l.find(f)->w, textWidth(5, l.find(f)->fontSize)) << f;
    }
}

// The card's own artwork: simple SVGs drawn at the size they are placed at.
TEST(LineupLayout, ArtworkIsPlainSvgOfItsPlacedSize) {
    const platform::ScreenLayout l = lineupLayout(2);
    std::set<std::string> checked;
    // The pointers refer into l.controls, so the layout must outlive this list and stay unchanged
    // while it is used.
    std::vector<std::pair<std::string, const ControlSpec *>> arts; // a control's own artwork and its looks
    for (const ControlSpec &c : l.controls) {
        arts.emplace_back(c.art, &c);
        for (const platform::StateLook &look : c.looks)
            arts.emplace_back(look.art, &c);
    }
    for (const auto &[art, control] : arts) {
        const ControlSpec &c = *control;
        // The order matters: insert() runs last, so empty and generic names never enter the set
        // and the count at the end covers the card's own artwork alone. Artwork used by several
        // controls is measured against the first of them.
        if (art.empty() || kGenericArt.count(art) || !checked.insert(art).second)
            continue;
        SCOPED_TRACE(art);
        std::ifstream in(kArtDir + art + ".svg");
        std::stringstream text;
        // A file that cannot be opened adds no characters, so svg stays empty and the size check
        // below fails.
        text << in.rdbuf();
        const std::string svg = text.str();
        // Matched as exact text: width comes first, then one space, then height, both in double
        // quotes and without units.
        const std::string size = "width=\"" + std::to_string(c.w) + "\" height=\"" + std::to_string(c.h) + "\"";
        EXPECT_NE(svg.find(size), std::string::npos) << "drawn at " << c.w << "x" << c.h;
        EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(c.w) + " " + std::to_string(c.h) + "\""),
                  std::string::npos);
        // A plain substring search, so a banned word fails the test even inside an id or an XML
        // comment.
        for (const char *banned : {"<text", "<use", "<style", "hsl(", "filter", "mask", "href", "<image"})
            EXPECT_EQ(svg.find(banned), std::string::npos) << banned;
    }
    // Keeps the test from passing with little or nothing examined, as it would if the layout lost
    // its own artwork.
    EXPECT_GE(checked.size(), 5u);
}

// The looks the editor sets: every slot's row has its selected look, and a
// slot's position letter shows only while the player is out of position.
TEST(LineupLayout, EveryRowHasTheLooksTheEditorSets) {
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const platform::ScreenLayout l = lineupLayout(line);
        const ScreenNames &names = namesOfLine(line);
        for (std::size_t slot = 0; slot < 6; ++slot) {
            const ControlSpec *row = l.find(names.slots[slot].button);
            ASSERT_NE(row, nullptr);
            bool selected = false;
            // A row may have several looks, so the results are gathered; state and artwork must
            // both be right on the same look.
            for (const platform::StateLook &look : row->looks)
                selected |= look.state == kSelectedLook && !look.art.empty();
            EXPECT_TRUE(selected) << row->name;
            const ControlSpec *letter = l.find(names.slotFields[slot].position);
            ASSERT_NE(letter, nullptr);
            EXPECT_EQ(letter->onlyIn, kOffPositionLook) << letter->name;
        }
    }
}

} // namespace
} // namespace rinkside::lineup

namespace rinkside::lineup {
namespace {

// The totals fields share their names with the Home screen's, and every
// screen has a title: on the card they sit where the card puts them, and
// the title names the line on show, whichever screen came before.
TEST(LineupLayout, SharedNamesTakeTheCardsPlaceAndText) {
    scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    // Going through Home first puts the shared controls on show with Home's places, which the card
    // then has to replace.
    shell.press("teamandtactic_btn");
    ASSERT_EQ(shell.screen(), 15);
    for (const char *name : {"defenseTotalLine1Display", "line1TotalDisplay", "text_title"}) {
        SCOPED_TRACE(name);
        // The layout gives the designed place, the display the one in use after the change of
        // screen.
        const ControlSpec *placed = shell.layoutOf(15).find(name);
        const platform::Control *shown = shell.display.find(name);
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->rect.x, placed->x);
        EXPECT_EQ(shown->rect.y, placed->y);
    }
    EXPECT_EQ(shell.display.text("text_title"), "Team and tactic - line 1");
    EXPECT_EQ(shell.display.text("defenseTotalLine1Display"), "635");
    // Moves from one card to another, where the title is again a shared control and its text must
    // change with the line.
    shell.press("tacticsLine4_btn");
    EXPECT_EQ(shell.display.text("text_title"), "Team and tactic - line 4");
}

} // namespace
} // namespace rinkside::lineup
