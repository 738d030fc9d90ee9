// The Navigation-bar table: one row for each screen that carries a bar,
// every button name of the rules' pattern and on one bar only, and each
// screen's layout and bindings built from its row.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"

namespace rinkside {
namespace {

// The rules' target words, top to bottom.
const char *const kWords[kNavCount] = {"home",         "playcup",           "playdollar", "teamandtactic",
                                       "trainingcamp", "sellandbuyplayers", "stadium",    "instructions"};

TEST(NavBars, OneBarPerScreenAndEveryNameKeepsItsPattern) {
    std::set<std::string> names;
    std::set<int> screens;
    for (const NavBarRow &row : navBars()) {
        SCOPED_TRACE("screen " + std::to_string(row.screen));
        EXPECT_TRUE(GameShell::isScreen(row.screen));
        EXPECT_TRUE(screens.insert(row.screen).second) << "two bars";
        EXPECT_EQ(navBarOf(row.screen), &row);
        for (std::size_t t = 0; t < row.buttons.size(); ++t) {
            const std::string name = row.buttons[t];
            EXPECT_EQ(name.rfind(std::string(kWords[t]) + "_btn", 0), 0u) << name;
            EXPECT_TRUE(names.insert(name).second) << name << " on two bars";
        }
    }
    // The screens without a bar are named, so a new screen must choose.
    const std::set<int> barless = {kStartUpScreen,     kNewGameScreen,      kCupTrophyScreen,   kRestartScreen,
                                   kGameOverScreen,    kMatchStartScreen,   kChancePhaseScreen, kPossessionPhaseScreen,
                                   kAttackPhaseScreen, kDefencePhaseScreen, kGoalScoredScreen,  kGoalConcededScreen,
                                   kOwnMissScreen,     kOpponentMissScreen};
    for (const ScreenInfo &info : screenTable())
        EXPECT_NE(screens.count(info.number), barless.count(info.number)) << info.number;
}

TEST(NavBars, EachScreenPlacesAndBindsTheButtonsOfItsRow) {
    for (const NavBarRow &row : navBars()) {
        SCOPED_TRACE("screen " + std::to_string(row.screen));
        scenario::Session session;
        session.platform().setRandomConstant(0.5);
        session.startIfNeeded();
        GameShell &shell = session.shell();
        // Placed down the left edge in NavTarget order, the own button in
        // its own artwork.
        std::vector<std::string> placed;
        for (const platform::ControlSpec &c : shell.layoutOf(row.screen).controls)
            if (c.kind == platform::ControlKind::Button && c.x < 144)
                placed.push_back(c.name);
        ASSERT_EQ(placed.size(), row.buttons.size());
        for (std::size_t t = 0; t < row.buttons.size(); ++t) {
            EXPECT_EQ(placed[t], row.buttons[t]);
            const bool own = static_cast<int>(t) == row.own;
            EXPECT_EQ(shell.layoutOf(row.screen).find(row.buttons[t])->art, own ? "nav_button_current" : "nav_button");
        }
        shell.enter(row.screen);
        for (std::size_t t = 0; t < row.buttons.size(); ++t) {
            // A bar button's handler is its name without "_btn":
            // playdollar_btn42 runs playdollar42.
            std::string handler = row.buttons[t];
            handler.erase(std::string(kWords[t]).size(), 4);
            if (static_cast<int>(t) == row.own)
                EXPECT_FALSE(shell.isBound(row.buttons[t])) << row.buttons[t];
            else
                EXPECT_EQ(shell.handlersOf(row.buttons[t]), std::vector<std::string>{handler}) << row.buttons[t];
        }
    }
}

TEST(NavBars, ABarTakesOnlyTheHooksItsRowAsksFor) {
    scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    auto guard = [](GameShell &) { return true; };
    auto step = [](GameShell &) {};
    EXPECT_THROW(bindNavBar(shell, kHomeScreen, {.guard = guard}), std::logic_error);
    EXPECT_THROW(bindNavBar(shell, kLineup2Screen), std::logic_error);
    EXPECT_THROW(bindNavBar(shell, kLineup2Screen, {.beforeLeave = step}), std::logic_error);
    EXPECT_THROW(bindNavBar(shell, kResultScreen, {.guard = guard}), std::logic_error);
    EXPECT_THROW(bindNavBar(shell, kMatchStartScreen), std::logic_error); // no bar at all
}

} // namespace
} // namespace rinkside
