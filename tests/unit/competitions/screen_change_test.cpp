// A control two screens share keeps what the routines set on it, and takes
// its place and start text from the screen now on show: the club name,
// the money and the title sit where each screen puts them.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside {
namespace {

TEST(ScreenChange, SharedControlsTakeTheNewPlaceButKeepWhatWasSet) {
    auto design = [](const char *name, int x, int y, int w, int h, const char *text = "") {
        platform::ControlSpec c;
        c.name = name;
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        c.text = text;
        return c;
    };
    platform::ScreenLayout a, b;
    a.controls = {design("moved", 10, 10, 50, 50), design("field", 20, 20, 80, 20),
                  design("text_title", 0, 0, 100, 30, "First")};
    b.controls = {design("moved", 300, 300, 60, 60), design("field", 200, 200, 90, 20),
                  design("text_title", 0, 0, 100, 30, "Second")};
    platform::Display d;
    d.show(1, a);
    d.setPosition("moved", 40, 40);
    d.setText("field", "5000");
    d.setAlpha("field", 0.5);
    d.show(2, b);
    EXPECT_EQ(d.find("moved")->rect.x, 40);
    EXPECT_EQ(d.find("moved")->rect.w, 60);
    EXPECT_EQ(d.find("field")->rect.x, 200);
    EXPECT_EQ(d.find("field")->text, "5000");
    EXPECT_EQ(d.find("field")->alpha, 0.5);
    EXPECT_EQ(d.find("text_title")->text, "Second");
}

TEST(ScreenChange, TheCompetitionScreensShowTheirOwnTitleAndPlaces) {
    scenario::Session session;
    session.platform().setRandomConstant(0.5);
    session.startIfNeeded(); // on Home
    GameShell &shell = session.shell();
    for (int screen : {145, 155}) {
        shell.enter(5);
        shell.enter(screen);
        for (const auto &design : shell.layoutOf(screen).controls) {
            const platform::Control *c = shell.display.find(design.name);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->rect.x, design.x) << screen << " " << design.name;
            EXPECT_EQ(c->rect.y, design.y) << screen << " " << design.name;
        }
        EXPECT_EQ(shell.display.text("text_title"), shell.layoutOf(screen).find("text_title")->text);
    }
}

} // namespace
} // namespace rinkside
