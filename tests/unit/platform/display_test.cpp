/*
 * Checks the display model without drawing anything: what a named control keeps when one screen
 * replaces another, how controls are looked up, how clips run their frames, and which artwork is
 * drawn. Most tests build a layout, pass it to show and then read controls back by name. State
 * follows the name: it survives a change of screen only if the next layout carries the same name.
 * Objects added at run time are reached by the id that addObject returns, and their presence can
 * show or hide a control.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

using namespace rinkside::platform;

namespace {

// Each control's text is "start " plus its name, so a test can tell a control fresh from its
// layout from one that kept a written text.
ScreenLayout layoutWith(std::initializer_list<const char *> names) {
    ScreenLayout l;
    for (const char *n : names) {
        ControlSpec c;
        c.name = n;
        c.text = std::string("start ") + n;
        c.w = c.h = 50;
        l.controls.push_back(c);
    }
    return l;
}

} // namespace

// Both layouts give "shared" a starting text, so reading "kept" on screen 2 proves that the live
// state wins over the layout's own value.
TEST(Display, ASharedControlKeepsItsStateAcrossScreens) {
    ScreenLayout a = layoutWith({"shared", "onlyA"});
    ScreenLayout b = layoutWith({"shared", "onlyB"});
    Display d;
    d.show(1, a);
    d.setText("shared", "kept");
    d.setAlpha("shared", 0.5);
    d.setText("onlyA", "gone");
    d.show(2, b);
    EXPECT_EQ(d.text("shared"), "kept");
    EXPECT_DOUBLE_EQ(d.find("shared")->alpha, 0.5);
    EXPECT_EQ(d.text("onlyB"), "start onlyB");
    // A control that comes back after a screen without it starts afresh.
    d.show(1, a);
    EXPECT_EQ(d.text("onlyA"), "start onlyA");
    // Writes to a name the screen lacks go nowhere.
    d.setText("onlyB", "x");
    // A write must not create the control either, or a later lookup would find something the
    // layout never had.
    EXPECT_FALSE(d.has("onlyB"));
}

// States form a list in the order they were first set, and setting one again adds no second entry.
// A duplicate would break the exact comparison below, and could leave a state behind after it was
// cleared once.
TEST(Display, StatesAreSetOnceClearedAndKeptByASharedControl) {
    ScreenLayout a = layoutWith({"shared", "onlyA"});
    ScreenLayout b = layoutWith({"shared", "onlyB"});
    Display d;
    d.show(1, a);
    d.setState("shared", "selected", true);
    d.setState("shared", "selected", true);
    d.setState("shared", "hover", true);
    EXPECT_EQ(d.find("shared")->states, (std::vector<std::string>{"selected", "hover"}));
    d.setState("shared", "hover", false);
    d.setState("onlyA", "hover", true);
    d.setState("nowhere", "hover", true); // a name the screen lacks takes nothing
    d.show(2, b);
    EXPECT_TRUE(d.find("shared")->hasState("selected"));
    EXPECT_FALSE(d.find("shared")->hasState("hover"));
    d.show(1, a);
    EXPECT_TRUE(d.find("onlyA")->states.empty()); // it came back afresh
}

// The position x serves as each control's identity: control i sits at x = i and the duplicate at
// -1. With a count of 0 the duplicate is the only control0, so the lookup gives -1; with any other
// count the first one wins and gives 0.
TEST(Display, FindsEachControlByNameWhateverTheScreenSize) {
    for (int count : {0, 1, 7, 8, 9, 300}) {
        ScreenLayout l;
        for (int i = 0; i < count; ++i) {
            ControlSpec c;
            c.name = "control" + std::to_string(i) + (i % 2 ? "Display" : "");
            c.x = i;
            l.controls.push_back(c);
        }
        ControlSpec twice;
        twice.name = "control0";
        twice.x = -1;
        l.controls.push_back(twice);
        Display d;
        d.show(1, l);
        for (int i = 0; i < count; ++i) {
            const Control *c = d.find("control" + std::to_string(i) + (i % 2 ? "Display" : ""));
            ASSERT_NE(c, nullptr) << count << " " << i;
            EXPECT_EQ(c->rect.x, i);
        }
        // A name a layout carries twice finds its first control.
        EXPECT_EQ(d.find("control0")->rect.x, count > 0 ? 0 : -1);
        // Every name here begins with "control", so this lookup would succeed if a prefix were
        // enough; only the whole name may match.
        EXPECT_EQ(d.find("control"), nullptr);
        EXPECT_EQ(d.find(""), nullptr);
    }
}

// A clip starts on frame 1, so frame 3 is reached on the second tick and frame 4 on the third. A
// hook runs after the frame has moved on, which is why the first one reads 3.
TEST(Display, ClipsAdvanceOneFramePerTickAndRunTheirHooks) {
    Display d;
    ObjectId clip = d.addObject("c", {0, 0, 10, 10}, 5);
    int hookFrame = 0;
    d.addFrameHook(clip, 3, [&] { hookFrame = d.object(clip)->frame; });
    // This hook removes its own clip while advanceClips is still at work, so the loop there must
    // not go on using the clip once a hook returns.
    d.addFrameHook(clip, 4, [&] {
        d.stopClip(clip);
        d.removeObject(clip);
    });
    EXPECT_EQ(d.object(clip)->frame, 1);
    d.advanceClips();
    EXPECT_EQ(d.object(clip)->frame, 2);
    d.advanceClips();
    EXPECT_EQ(hookFrame, 3);
    d.advanceClips();
    EXPECT_EQ(d.object(clip), nullptr);
    d.advanceClips(); // nothing left to run
    EXPECT_EQ(d.playingClipCount(), 0u);
}

// Boxes that only share an edge do not overlap: the first box covers x from 0 up to 10, so one
// starting at x = 10 is clear of it, while one starting at 9, 9 shares a single unit square.
TEST(Display, OverlapOfBoxes) {
    EXPECT_TRUE(overlaps({0, 0, 10, 10}, {9, 9, 5, 5}));
    EXPECT_FALSE(overlaps({0, 0, 10, 10}, {10, 0, 5, 5}));
    EXPECT_FALSE(overlaps({0, 0, 10, 10}, {0, 10, 5, 5}));
}

TEST(Display, ATintCanChooseTheArtworkDrawnUncoloured) {
    ControlSpec marker;
    marker.name = "marker";
    marker.kind = ControlKind::Picture;
    marker.art = "plain";
    marker.tintArts = {{0x00FF00, "lit"}, {0xFF0000, "dim"}};
    // A copy of the marker with its tint table emptied, so the same green can be tried with and
    // without a matching entry.
    ControlSpec other = marker;
    other.name = "other";
    other.tintArts.clear();
    Display d;
    d.show(1, ScreenLayout{"", "", {marker, other}});
    EXPECT_EQ(artShown(*d.find("marker")).art, "plain"); // no tint yet
    // The last colour has no entry in the table, so the marker must go back to its plain art and
    // be coloured, even though the tint before it had chosen other artwork.
    struct Case {
        std::uint32_t tint;
        const char *art;
        std::optional<std::uint32_t> drawnTint;
    } cases[] = {{0x00FF00, "lit", std::nullopt}, {0xFF0000, "dim", std::nullopt}, {0x0000FF, "plain", 0x0000FF}};
    for (const Case &c : cases) {
        d.setTint("marker", c.tint);
        ArtShown shown = artShown(*d.find("marker"));
        EXPECT_EQ(shown.art, c.art);
        EXPECT_EQ(shown.tint, c.drawnTint);
        // The tint itself stays what the routine set.
        EXPECT_EQ(d.find("marker")->tint, c.tint);
    }
    d.setTint("other", 0x00FF00);
    EXPECT_EQ(artShown(*d.find("other")).art, "plain");
    EXPECT_EQ(artShown(*d.find("other")).tint, 0x00FF00u);
}

// shownWith names an object that must be on show for the control to be drawn; hiddenBy lists
// objects of which any one is enough to hide it, so adding clipB alone hides withoutClips.
TEST(Display, AControlCanShowOnlyWithOrWithoutARunTimeObject) {
    ControlSpec always, withBill, withoutClips;
    always.name = "always";
    withBill.name = "withBill";
    withBill.shownWith = "bill";
    withoutClips.name = "withoutClips";
    withoutClips.hiddenBy = {"clipA", "clipB"};
    Display d;
    d.show(1, ScreenLayout{"", "", {always, withBill, withoutClips}});
    // The result of find is used unchecked, so the name passed must be in the layout.
    auto drawn = [&](const char *name) { return d.drawn(*d.find(name)); };
    EXPECT_TRUE(drawn("always"));
    EXPECT_FALSE(drawn("withBill"));
    EXPECT_TRUE(drawn("withoutClips"));
    ObjectId bill = d.addObject("bill", {0, 0, 10, 10});
    ObjectId clip = d.addObject("clipB", {0, 0, 10, 10}, 5);
    EXPECT_TRUE(drawn("withBill"));
    EXPECT_FALSE(drawn("withoutClips"));
    d.object(bill)->alpha = 0; // a hidden object counts as not on show
    EXPECT_FALSE(drawn("withBill"));
    d.removeObject(clip);
    EXPECT_TRUE(drawn("withoutClips"));
    d.setAlpha("always", 0);
    EXPECT_FALSE(drawn("always"));
}
