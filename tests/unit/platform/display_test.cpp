#include "platform/display.h"

#include <gtest/gtest.h>

using namespace rinkside::platform;

namespace {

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
    EXPECT_FALSE(d.has("onlyB"));
}

TEST(Display, ClipsAdvanceOneFramePerTickAndRunTheirHooks) {
    Display d;
    ObjectId clip = d.addObject("c", {0, 0, 10, 10}, 5);
    int hookFrame = 0;
    d.addFrameHook(clip, 3, [&] { hookFrame = d.object(clip)->frame; });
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

TEST(Display, OverlapOfBoxes) {
    EXPECT_TRUE(overlaps({0, 0, 10, 10}, {9, 9, 5, 5}));
    EXPECT_FALSE(overlaps({0, 0, 10, 10}, {10, 0, 5, 5}));
    EXPECT_FALSE(overlaps({0, 0, 10, 10}, {0, 10, 5, 5}));
}
