// Every way off the Stadium and Sell arena screens takes their arena picture
// with it, whichever arena is owned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/arenas.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"

namespace {

using rinkside::GameShell;

// One way off a screen: the screen to start from and the button to press there.
struct Exit {
    const char *screen;
    std::string button;
};

// Builds the button names from the navigation words: a word w gives w_btn5 on Stadium and
// w_btnSell on the Sell screen.
std::vector<Exit> exits() {
    std::vector<Exit> all;
    for (int t = 0; t < rinkside::kNavCount; ++t) {
        std::string word = rinkside::navTargetWords()[static_cast<std::size_t>(t)];
        // Stadium's own navigation button does not leave Stadium, so it is no exit there; from the
        // Sell screen it is one.
        if (t != rinkside::kNavStadium)
            all.push_back({"stadium", word + "_btn5"});
        all.push_back({"stadionSell", word + "_btnSell"});
    }
    all.push_back({"stadium", "buynewstadion_btn"});
    all.push_back({"stadium", "sellstadion_btn"});
    all.push_back({"stadionSell", "stadionpreviousSell_btn"});
    return all;
}

std::size_t objectsOfClass(GameShell &shell, const std::string &className) {
    std::size_t n = 0;
    for (const auto &o : shell.display.objects())
        n += o.className == className ? 1 : 0;
    return n;
}

TEST(ArenaPictures, EveryExitRemovesThePicture) {
    for (const auto &arena : rinkside::kArenas) {
        for (const Exit &exit : exits()) {
            SCOPED_TRACE(std::string(arena.name) + " " + exit.screen + " " + exit.button);
            // A new session for each pair keeps one exit's screen and pictures out of the next.
            rinkside::scenario::Session session;
            session.platform().setRandomConstant(0.5);
            session.startIfNeeded();
            GameShell &shell = session.shell();
            // The arena is set before Stadium is entered, so the picture put up on entry belongs
            // to it.
            shell.state.arena.stadionName = arena.name;
            shell.state.arena.stadionCapacity = arena.capacity;
            shell.state.arena.stadionRating = arena.rating;
            shell.enter("stadium");
            if (std::string(exit.screen) == "stadionSell")
                shell.press("sellstadion_btn");
            ASSERT_EQ(shell.screen(), GameShell::numberOf(exit.screen));
            // One object in total and one of the owned arena's class: together they rule out a
            // second picture, including one left from Stadium on the way to the Sell screen.
            ASSERT_EQ(shell.display.objects().size(), 1u);
            EXPECT_EQ(objectsOfClass(shell, arena.picture), 1u);
            shell.press(exit.button);
            // Without this stop, a press that did nothing on Stadium would still find its one
            // expected picture and pass.
            ASSERT_NE(shell.screen(), GameShell::numberOf(exit.screen));
            // On the Stadium or Sell arena screen only that screen's new picture is on show.
            bool pictureScreen = shell.screen() == GameShell::numberOf("stadium") ||
                                 shell.screen() == GameShell::numberOf("stadionSell");
            // A move between the two picture screens expects 1, so an old picture left behind
            // would show as 2.
            std::size_t expected = pictureScreen ? 1 : 0;
            EXPECT_EQ(shell.display.objects().size(), expected);
        }
    }
}

} // namespace
