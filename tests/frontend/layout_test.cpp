// Every screen that exists, entered on a fresh game, checked against the
// real font at the sizes the window draws it: controls placed inside the
// canvas, buttons large enough and apart, every text on show fitting its
// box, every artwork name a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/clip_art.h"
#include "platform/headless.h"
#include "platform/sdl/art_check.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace {

using namespace rinkside;
using platform::ControlKind;

// The canvas at 800x480, the first window size 1280x768, and a high-DPI
// screen.
constexpr double kScales[] = {1.0, 1.6, 2.4};

// Shares one set of fonts between the tests and gives each check a game of its own. The two text
// checks, for fit and for size, both run through firstProblem, which repeats them at each window
// scale; they return an empty string for success, so the tests can print the reason for a failure.
class FrontendLayout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { fonts_ = new sdl::Fonts(sdl::fontFile()); }
    static void TearDownTestSuite() {
        // The fonts go before TTF_Quit, because an open font must be closed while the library is
        // still running.
        delete fonts_;
        fonts_ = nullptr;
        TTF_Quit();
    }
    // Static, so that the static helpers and their lambdas, which capture nothing, can reach it.
    static sdl::Fonts *fonts_;

    // A fresh game showing the screen.
    static std::unique_ptr<scenario::Session> enter(int number) {
        // A new session for each call keeps state left by one screen from changing what the next
        // one shows.
        auto s = std::make_unique<scenario::Session>();
        // Fixed before the start, so that draws made while the game starts give the same texts on
        // each run.
        s->platform().setRandomConstant(0.5);
        s->startIfNeeded();
        s->shell().enter(number);
        return s;
    }

    // The first problem `check` finds with a text on show at one of the
    // window's scales, or empty; `check` gets the text's area as drawn, the
    // text as drawn, the scale and the font's pixels at that scale.
    template <class Check>
    static std::string firstProblem(const platform::ControlSpec &design, const platform::Rect &r,
                                    const std::string &raw, Check check) {
        // Measures what is drawn and not the raw text; a text that draws nothing has nothing to
        // check.
        const std::string text = sdl::shownText(raw);
        if (text.empty())
            return {};
        // The area is worked out once in canvas units; the checks scale it to window pixels
        // themselves.
        platform::ControlSpec area = sdl::textArea(design, r.x, r.y, r.w, r.h);
        for (double scale : kScales) {
            std::string why = check(area, text, scale, sdl::fontPixels(area.fontSize, scale));
            if (!why.empty())
                return why;
        }
        return {};
    }

    // Empty when the text fits; otherwise why not.
    static std::string misfit(const platform::ControlSpec &design, const platform::Rect &r, const std::string &raw) {
        return firstProblem(
            design, r, raw,
            [](const platform::ControlSpec &area, const std::string &text, double scale, int px) -> std::string {
                // The box is rounded down to whole pixels: 102 wide at scale 1.6 is 163.2, so 163.
                int boxW = static_cast<int>(area.w * scale), boxH = static_cast<int>(area.h * scale);
                std::ostringstream why;
                if (area.wrap) {
                    // The wrapped measurement below is judged by its height alone, so a single
                    // word too wide for the box has to be looked for separately. Several such
                    // words are all added to the reason.
                    std::istringstream words(text);
                    std::string word;
                    while (words >> word)
                        if (fonts_->measure(word, px, 0).w > boxW)
                            why << "the word \"" << word << "\" is wider than the box";
                    sdl::TextSize size = fonts_->measure(text, px, boxW);
                    // One pixel of slack makes up for the box having been rounded down.
                    if (size.h > boxH + 1)
                        why << "wraps to " << size.h << " px in a box " << boxH << " px high";
                } else {
                    // Without wrapping the text is one piece that must fit both ways, at its full
                    // font size and before any shrinking.
                    sdl::TextSize size = fonts_->measure(text, px, 0);
                    if (size.w > boxW + 1 || size.h > boxH + 1)
                        why << size.w << "x" << size.h << " px in a box " << boxW << "x" << boxH << " px";
                }
                return why.str().empty() ? std::string() : "at scale " + std::to_string(scale) + ": " + why.str();
            });
    }

    // Empty when the text is drawn at the smallest font size or larger at
    // every scale, also after shrinking to fit its box; otherwise the size.
    static std::string tooSmall(const platform::ControlSpec &design, const platform::Rect &r, const std::string &raw) {
        return firstProblem(
            design, r, raw,
            [](const platform::ControlSpec &area, const std::string &text, double scale, int px) -> std::string {
                // Shrinking applies to unwrapped text only, so a wrapped one keeps its font
                // pixels. The width passed on is not rounded, unlike the box in misfit.
                double drawn = px;
                if (!area.wrap)
                    drawn *= sdl::shrinkToFit(fonts_->measure(text, px, 0).w, area.w * scale);
                // The limit goes through fontPixels as well, so both sides are converted to pixels
                // alike at this scale. The small margin keeps a rounding error in the
                // multiplication from failing a text that is exactly at the limit.
                if (drawn >= sdl::fontPixels(platform::kMinTextSize, scale) - 1e-9)
                    return {};
                std::ostringstream why;
                // Dividing by the scale turns window pixels back into canvas units, comparable
                // with the font size beside it: 24 pixels at scale 2.4 are 10.
                why << "drawn at " << drawn / scale << " px (font " << area.fontSize << ") at scale " << scale;
                return why.str();
            });
    }

    // Takes the controls as they stand after entry, with their current rectangle and text, so a
    // text written by the entry routine is judged and not the layout's start text.
    static void checkTextSizes(int number, const platform::Display &display) {
        for (const platform::Control &c : display.controls()) {
            if (c.design.kind == ControlKind::Panel)
                continue;
            std::string small = tooSmall(c.design, c.rect, c.text);
            EXPECT_TRUE(small.empty()) << "screen " << number << ", " << c.design.name << ": text \"" << c.text << "\" "
                                       << small;
        }
    }

    // Characters of a UTF-8 text the font has no glyph for.
    static std::string missingGlyphs(const std::string &text) {
        std::string missing;
        // Whether a glyph exists does not depend on the size, so one size stands for them all.
        TTF_Font *font = fonts_->at(16);
        for (std::size_t i = 0; i < text.size();) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            // The first byte of a UTF-8 character tells how many more follow: none below 0x80, one
            // below 0xE0, two below 0xF0, otherwise three.
            int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            // The mask keeps the payload bits of the first byte: five with one byte to follow,
            // four with two, three with three. Ø is C3 98: C3 leaves 3, and the loop makes 3 * 64
            // + 0x18 = 0xD8.
            Uint32 cp = extra == 0 ? c : (c & (0x3F >> extra));
            // The bound on i + k stops the read at the end of a text cut off inside a character.
            for (int k = 1; k <= extra && i + k < text.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            // Control characters such as line breaks have no glyph and are passed over. The 32-bit
            // call is needed because four-byte characters lie above 0xFFFF.
            if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp))
                missing += text.substr(i, static_cast<std::size_t>(extra) + 1);
            // Steps over the whole character, so its following bytes are not taken for new ones.
            i += static_cast<std::size_t>(extra) + 1;
        }
        return missing;
    }

    static void checkTexts(int number, const platform::Display &display) {
        for (const platform::Control &c : display.controls()) {
            if (c.design.kind == ControlKind::Panel)
                continue;
            // The start text is measured in the box as designed and the current text in the box as
            // it is now, because entry can change both. A start text that has already been
            // overwritten is still checked here.
            std::string start = misfit(c.design, {c.design.x, c.design.y, c.design.w, c.design.h}, c.design.text);
            EXPECT_TRUE(start.empty()) << "screen " << number << ", " << c.design.name << ": start text \""
                                       << c.design.text << "\" " << start;
            EXPECT_EQ(missingGlyphs(sdl::shownText(c.text)), "")
                << "screen " << number << ", " << c.design.name << ": no glyph";
            std::string shown = misfit(c.design, c.rect, c.text);
            EXPECT_TRUE(shown.empty()) << "screen " << number << ", " << c.design.name << ": text \"" << c.text << "\" "
                                       << shown;
        }
    }
};

sdl::Fonts *FrontendLayout::fonts_ = nullptr;

TEST_F(FrontendLayout, ControlsArePlacedInsideTheCanvasAndButtonsAreLargeAndApart) {
    for (const ScreenInfo &info : screenTable()) {
        auto session = enter(info.number);
        // The button pointers collected below point into this layout, so the session that owns it
        // has to outlive them.
        const platform::ScreenLayout &layout = session->shell().layoutOf(info.number);
        // Controls are looked up by name, so a second one of the same name could not be told from
        // the first; insert reports the repeat.
        std::set<std::string> names;
        std::vector<const platform::ControlSpec *> buttons;
        for (const platform::ControlSpec &c : layout.controls) {
            std::string where = "screen " + std::to_string(info.number) + ", " + c.name;
            EXPECT_FALSE(c.name.empty()) << where << ": a control without a name";
            EXPECT_TRUE(names.insert(c.name).second) << where << ": placed twice";
            EXPECT_TRUE(c.w > 0 && c.h > 0) << where << ": not placed (" << c.w << "x" << c.h << ")";
            // An edge may lie exactly on the canvas border. The clock field, for one, ends at 690
            // + 102 = 792 of 800.
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= platform::kCanvasWidth &&
                        c.y + c.h <= platform::kCanvasHeight)
                << where << ": leaves the canvas";
            if (c.kind == ControlKind::Button) {
                EXPECT_TRUE(c.w >= platform::kMinButtonSide && c.h >= platform::kMinButtonSide)
                    << where << ": a button of " << c.w << "x" << c.h;
                buttons.push_back(&c);
            }
        }
        // Starting j after i compares each pair once and no button with itself.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const auto &a = *buttons[i], &b = *buttons[j];
                EXPECT_FALSE(platform::overlaps({a.x, a.y, a.w, a.h}, {b.x, b.y, b.w, b.h}))
                    << "screen " << info.number << ": buttons " << a.name << " and " << b.name << " overlap";
            }
        // What the entry routine moved must stay on the canvas too.
        for (const platform::Control &c : session->shell().display.controls())
            EXPECT_TRUE(c.rect.x >= 0 && c.rect.y >= 0 && c.rect.x + c.rect.w <= platform::kCanvasWidth &&
                        c.rect.y + c.rect.h <= platform::kCanvasHeight)
                << "screen " << info.number << ", " << c.design.name << ": moved off the canvas";
    }
}

TEST_F(FrontendLayout, EveryTextOnShowFitsItsBox) {
    for (const ScreenInfo &info : screenTable()) {
        auto session = enter(info.number);
        checkTexts(info.number, session->shell().display);
    }
}

TEST_F(FrontendLayout, NoTextIsDrawnBelowTheSmallestSize) {
    for (const ScreenInfo &info : screenTable()) {
        auto session = enter(info.number);
        checkTextSizes(info.number, session->shell().display);
    }
}

TEST_F(FrontendLayout, TheAdvertCornerCoversNoControlOrText) {
    // Held against the current rectangles, so a control moved into the corner on entry counts too.
    // The advert's own panel and the message band are allowed there, and a control with zero alpha
    // covers nothing that can be seen.
    const platform::Rect corner{platform::kAdvertLeft, platform::kAdvertTop, platform::kAdvertWidth,
                                platform::kAdvertHeight};
    for (const ScreenInfo &info : screenTable()) {
        auto session = enter(info.number);
        for (const platform::Control &c : session->shell().display.controls())
            if (c.design.name != "panel_advert" && c.design.name != "panel_messageBand" && c.alpha > 0) {
                EXPECT_FALSE(platform::overlaps(c.rect, corner))
                    << "screen " << info.number << ": the advert would cover " << c.design.name;
            }
    }
}

TEST_F(FrontendLayout, EveryButtonHasAHoverAndAPressedLook) {
    // One session is enough, because the layouts are only read and no screen is entered.
    scenario::Session session;
    session.startIfNeeded();
    for (const ScreenInfo &info : screenTable())
        for (const platform::ControlSpec &c : session.shell().layoutOf(info.number).controls) {
            if (c.kind != ControlKind::Button)
                continue;
            for (const char *state : {platform::kHoverState, platform::kPressedState}) {
                // Both states are looked for separately, so a button with only one of them fails
                // for the one it lacks.
                bool has = std::any_of(c.looks.begin(), c.looks.end(),
                                       [&](const platform::StateLook &look) { return look.state == state; });
                EXPECT_TRUE(has) << "screen " << info.number << ", " << c.name << ": no " << state << " look";
            }
        }
}

TEST_F(FrontendLayout, TheCupLockMessageWrapsInsideTheMessageLine) {
    // The longest message every Navigation bar can show, with a long club name.
    for (const ScreenInfo &info : screenTable()) {
        auto session = enter(info.number);
        GameShell &shell = session->shell();
        // The cup state is set after entry, so the screen is entered on a fresh game and only the
        // presses below meet the running cup.
        shell.state.cup.CupEriGang = 1;
        shell.state.cup.playCupUpdate = 1;
        shell.state.cup.whatCupFinal = "1/8 Final";
        shell.state.opponent.clubNameopp = "Wolverhampton Lumberjacks";
        // Loops over a copy, since a press may change the display's own list of controls during
        // the loop. A button that is placed but not bound is passed over.
        for (const platform::Control &c : std::vector<platform::Control>(shell.display.controls()))
            if (c.design.kind == ControlKind::Button && c.design.name.rfind("playdollar_btn", 0) == 0 &&
                shell.isBound(c.design.name)) {
                shell.press(c.design.name);
                // Without this, a press that wrote no message would leave an empty line, which the
                // fit check below accepts.
                EXPECT_NE(shell.display.text("dyntxterrorDisplay"), "") << "screen " << info.number;
            }
        // The same checks as on a fresh screen, now with the long message in place; the size check
        // also catches a message that fits only by being shrunk.
        checkTexts(info.number, shell.display);
        checkTextSizes(info.number, shell.display);
    }
}

TEST_F(FrontendLayout, EveryArtworkNameIsAFile) {
    scenario::Session session;
    session.startIfNeeded();
    std::vector<const platform::ScreenLayout *> layouts;
    for (const ScreenInfo &info : screenTable())
        layouts.push_back(&session.shell().layoutOf(info.number));
    std::set<std::string> names = sdl::artNames(layouts);
    // An empty set would name no missing file, so the check on the files would prove nothing.
    EXPECT_FALSE(names.empty());
    // The set gathered here from the layouts must equal the one the game's own function gives, so
    // a name on one side only fails.
    EXPECT_EQ(names, sdl::gameArtNames());
    EXPECT_EQ(sdl::artProblem(names), "");
    // Run-time pictures without a registered look are drawn from a file of
    // their class name.
    for (const ScreenInfo &info : screenTable()) {
        auto s = enter(info.number);
        for (const platform::RuntimeObject &o : s->shell().display.objects()) {
            // A class with a registered look is not drawn from a file, so only the others are
            // read.
            if (platform::findClipArt(o.className) == nullptr) {
                sdl::ArtFile file;
                std::string error;
                EXPECT_TRUE(sdl::readArtFile(sdl::artFile(o.className), file, error))
                    << "screen " << info.number << ": " << sdl::artFile(o.className) << ": " << error;
            }
        }
    }
}

TEST_F(FrontendLayout, EveryButtonAScreenBindsIsPlacedOnIt) {
    scenario::Session probe;
    probe.startIfNeeded();
    std::set<std::string> names; // every control name of every layout
    for (const ScreenInfo &info : screenTable())
        for (const platform::ControlSpec &c : probe.shell().layoutOf(info.number).controls)
            names.insert(c.name);
    // What is bound before the screen is entered may still be bound afterwards, and would be
    // blamed on a screen that never bound it. These names are left out below.
    std::set<std::string> atStart;
    for (const std::string &n : names)
        if (probe.shell().isBound(n))
            atStart.insert(n);
    for (const ScreenInfo &info : screenTable()) {
        auto session = enter(info.number);
        GameShell &shell = session->shell();
        const platform::ScreenLayout &entered = shell.layoutOf(info.number);
        for (const std::string &n : names) {
            if (!shell.isBound(n) || atStart.count(n))
                continue;
            // The entry may have moved on (a start screen, a match phase):
            // then a screen it passed through, on the way up the strip,
            // may have bound it.
            bool passedThrough = false;
            // Only screens strictly between the one entered and the one now showing count. If
            // entering 195 ended on 205, a button of 196 would be accepted; those of 205 itself
            // are found on the display.
            for (const ScreenInfo &between : screenTable())
                if (between.number > info.number && between.number < shell.screen() &&
                    shell.layoutOf(between.number).find(n))
                    passedThrough = true;
            // The control may come from the layout entered, from what is on the display now, or
            // from a screen passed on the way.
            EXPECT_TRUE(entered.find(n) || shell.display.has(n) || passedThrough)
                << "screen " << info.number << " binds " << n << ", which it does not place";
            if (const platform::Control *c = shell.display.find(n)) {
                EXPECT_NE(c->design.kind, ControlKind::Text) << "screen " << info.number << ": " << n << " is a text";
            }
        }
    }
}

TEST(FrontendDisplay, SharedControlsKeepWrittenTextsAndTakeTheNewLayoutsStaticOnes) {
    scenario::Session s;
    s.startIfNeeded();
    GameShell &shell = s.shell();
    // One second of game time lets the 1000 ms timer fire, which turns the field from its start
    // text 00:00:00 into 00:00:01. That difference is what later tells a kept text from a reset
    // one.
    s.scheduler().advanceTo(1000); // the Play clock writes time_txt
    ASSERT_EQ(shell.display.text("time_txt"), "00:00:01");
    shell.press("instructions_btn");
    ASSERT_EQ(shell.screen(), 135);
    const platform::ControlSpec *title = shell.layoutOf(135).find("text_title");
    // An assertion that ends the test here, as the pointer is used on the next line.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(shell.display.text("text_title"), title->text); // not the Home screen's title
    EXPECT_EQ(shell.display.text("time_txt"), "00:00:01");    // written, so kept
}

TEST(FrontendFont, AMissingFontFileIsNamed) {
    try {
        sdl::Fonts fonts("/nonexistent/DejaVuSans.ttf");
        // Reached only when the constructor did not throw; without it a missing error would pass
        // as success.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/DejaVuSans.ttf"), std::string::npos) << e.what();
    }
}

TEST_F(FrontendLayout, TheFontDrawsLatinExtendedNames) {
    // These names exercise the one- and two-byte branches of the decoder, the next line its
    // three-byte branch.
    EXPECT_EQ(missingGlyphs("Ł. Wąsowski, Ø. Bjørndalen, Č. Šťastný, Ő. Gyűrű, İ. Yılmaz"), "");
    EXPECT_EQ(missingGlyphs("A. 漢字"), "漢字"); // and the check does see a missing glyph
}

TEST(FrontendArt, AMissingArtworkFileIsNamed) {
    // One name of the two has a file, so the message must single out the other. The text is
    // compared in full, including the system's reason at the end.
    EXPECT_EQ(sdl::artProblem({"button", "no_such_artwork"}),
              "cannot read artwork file " + sdl::dataDir() + "/art/no_such_artwork.svg: No such file or directory");
}

TEST(FrontendView, PressesFindTheTopmostButtonOnTheLetterboxedCanvas) {
    // A wide window: bars left and right, the canvas scaled by 2.
    sdl::View v = sdl::View::fit(2000, 960);
    EXPECT_DOUBLE_EQ(v.scale, 2.0);
    double cx = 0, cy = 0;
    EXPECT_FALSE(v.toCanvas(100, 500, cx, cy)); // in the bar
    // Window x 300 less the bar of 200 is 100, halved to 50; there is no bar above, so y 60
    // becomes 30.
    ASSERT_TRUE(v.toCanvas(200 + 2 * 50, 2 * 30, cx, cy));
    EXPECT_DOUBLE_EQ(cx, 50);
    EXPECT_DOUBLE_EQ(cy, 30);

    platform::ScreenLayout l;
    auto button = [&](const std::string &name, int x, int y) {
        platform::ControlSpec c;
        c.name = name;
        c.kind = ControlKind::Button;
        c.x = x;
        c.y = y;
        c.w = 100;
        c.h = 50;
        l.controls.push_back(c);
    };
    // The first button spans x 0 to 100 and the second 50 to 150, so they share 50 to 100. A press
    // at 75 hits both, one at 25 only the first.
    button("under", 0, 0);
    button("over", 50, 0);
    platform::ControlSpec picture;
    picture.name = "picture";
    picture.kind = ControlKind::Picture;
    // As large as the canvas and added last, so it lies over both buttons and would swallow each
    // press if pictures took them.
    picture.w = 800;
    picture.h = 480;
    l.controls.push_back(picture);
    platform::Display d;
    d.show(1, l);
    EXPECT_EQ(sdl::buttonAt(d, 75, 10), "over");  // both: the later one is on top
    EXPECT_EQ(sdl::buttonAt(d, 25, 10), "under"); // a picture takes no press
    EXPECT_EQ(sdl::buttonAt(d, 400, 300), "");
    d.setAlpha("over", 0.0);
    EXPECT_EQ(sdl::buttonAt(d, 75, 10), "under"); // a hidden button takes no press
}

TEST(FrontendUrl, RelativeAddressesBecomeFilesOfTheDataFolder) {
    // A relative address is joined to the data folder, and a space in the folder is escaped as
    // %20. A full web address comes back unchanged, query included; an absolute path gets the file
    // scheme but not the folder.
    EXPECT_EQ(sdl::resolveUrl("help/controls.html", "/usr/share/rinkside"),
              "file:///usr/share/rinkside/help/controls.html");
    EXPECT_EQ(sdl::resolveUrl("help/controls.html", "/home/a b/assets"),
              "file:///home/a%20b/assets/help/controls.html");
    EXPECT_EQ(sdl::resolveUrl("https://example.org/video?x=1", "/data"), "https://example.org/video?x=1");
    EXPECT_EQ(sdl::resolveUrl("/tmp/page.html", "/data"), "file:///tmp/page.html");
}

} // namespace
