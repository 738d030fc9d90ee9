// The screen strip, button binding and the Navigation bar of every screen.
#include <gtest/gtest.h>

#include <set>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"

using rinkside::GameShell;

namespace {

// What the tests expect of one screen's bar, written out here independently of the program's own
// table so that the two can disagree.
struct BarScreen {
    int number;
    const char *suffix; // "*" for the Important instructions screen
    int own;            // target index of the unbound own button, -1 none
};

// Every screen that carries the Navigation bar.
const BarScreen kBarScreens[] = {
    {5, "", rinkside::kNavHome},
    {10, "*", -1},
    {15, "1", rinkside::kNavTeamandtactic},
    {17, "1Line2", -1},
    {20, "1Line3", -1},
    {23, "1Line4", -1},
    {25, "3", rinkside::kNavTrainingcamp},
    {35, "4", rinkside::kNavSellandbuyplayers},
    {45, "41", -1},
    {55, "42", -1},
    {65, "5", rinkside::kNavStadium},
    {75, "51", -1},
    {85, "52", -1},
    {95, "53", -1},
    {105, "54", -1},
    {115, "55", -1},
    {125, "Sell", -1},
    {135, "10", rinkside::kNavInstructions},
    {136, "100", -1},
    {137, "101", -1},
    {138, "102", -1},
    {139, "103", -1},
    {140, "104", -1},
    {141, "105", -1},
    {142, "106", -1},
    {143, "107", -1},
    {144, "108", -1},
    {145, "8", rinkside::kNavPlaydollar},
    {155, "9", rinkside::kNavPlaycup},
    {185, "13", -1},
};

// Button names end in the screen's suffix. The starred screen numbers its buttons instead, from
// 999 in target order: home_btn999, playcup_btn1000, playdollar_btn1001.
std::string suffixOf(const BarScreen &s, int target) {
    if (std::string(s.suffix) == "*")
        return std::to_string(999 + target);
    return s.suffix;
}

// The screen each target leads to, indexed by target, so the order must match navTargetWords.
const int kTargetScreens[rinkside::kNavCount] = {5, 155, 145, 15, 25, 35, 65, 135};

} // namespace

// Labels are optional, but those present must be unique, because numberOf finds a screen by its
// label alone.
TEST(ScreenStrip, FortyFourScreensWithUniqueLabels) {
    const auto &table = rinkside::screenTable();
    EXPECT_EQ(table.size(), 44u);
    std::set<std::string> labels;
    int labelled = 0;
    for (const auto &s : table) {
        // Screens without a label share the empty text, which would fail the uniqueness check
        // below.
        if (std::string(s.label).empty())
            continue;
        ++labelled;
        EXPECT_TRUE(labels.insert(s.label).second) << s.label;
        EXPECT_EQ(GameShell::numberOf(s.label), s.number);
    }
    EXPECT_EQ(labelled, 30);
    // An unknown label gives 0 instead of an error.
    EXPECT_EQ(GameShell::numberOf("gameover"), 0); // labels match case included
}

// Presses all 8 buttons on each of the 30 bars. Every press gets a new session, because it can
// change both the screen and the game state that later presses depend on.
TEST(NavigationBar, EveryButtonOfEveryBarLeadsToItsTarget) {
    for (const BarScreen &screen : kBarScreens) {
        for (int target = 0; target < rinkside::kNavCount; ++target) {
            rinkside::scenario::Session session;
            // A fixed draw keeps chance out of which screen comes up.
            session.platform().setRandomConstant(0.5);
            session.startIfNeeded();
            GameShell &shell = session.shell();
            shell.enter(screen.number);
            // For target 2 on screen 55 this gives playdollar_btn42.
            std::string button = std::string(rinkside::navTargetWords()[static_cast<std::size_t>(target)]) + "_btn" +
                                 suffixOf(screen, target);
            // Pressing a button that is not on show does nothing, so without this check a missing
            // button could pass for the bar's own unbound one.
            ASSERT_TRUE(shell.display.hasButton(button)) << button << " on screen " << screen.number;
            shell.press(button);
            // The own button is expected to leave the screen as it is.
            int want = target == screen.own ? screen.number : kTargetScreens[target];
            // Opening the Play-cup screen starts a cup run, so its own
            // play-dollar button always meets the cup lock.
            if (screen.number == 155 && target == rinkside::kNavPlaydollar)
                want = 155;
            EXPECT_EQ(shell.screen(), want) << button << " on screen " << screen.number;
        }
    }
}

// During a cup run, the play-dollar button must keep the player on the same screen and explain
// why, naming the next opponent and the round.
TEST(NavigationBar, EveryPlayDollarButtonHonoursTheCupLock) {
    for (const BarScreen &screen : kBarScreens) {
        // On the play-dollar screen this is the own button, which has no handler and so shows no
        // message.
        if (screen.own == rinkside::kNavPlaydollar)
            continue;
        rinkside::scenario::Session session;
        session.platform().setRandomConstant(0.5);
        session.startIfNeeded();
        GameShell &shell = session.shell();
        shell.enter(screen.number);
        // Set after entering, because opening the Play-cup screen starts a cup run itself and
        // could replace these values.
        shell.state.cup.CupEriGang = 1;
        shell.state.cup.playCupUpdate = 1;
        shell.state.cup.whatCupFinal = "1/4 Final";
        shell.state.opponent.clubNameopp = "Testers";
        shell.press("playdollar_btn" + suffixOf(screen, rinkside::kNavPlaydollar));
        EXPECT_EQ(shell.screen(), screen.number);
        // Only the Important instructions screen says "in the cup"; the wording differs there on
        // purpose in the expected text.
        std::string word = screen.number == 10 ? " in the cup " : " in the playoff ";
        EXPECT_EQ(shell.display.text("dyntxterrorDisplay"),
                  "Sorry, but your team has neither time or energy to play $$$ matches when playing for the cup "
                  "trophy. Your next match is against Testers" +
                      word + "1/4 Final")
            << screen.number;
    }
}

// Screens bind their buttons each time they are entered, so a repeated binding has to be dropped
// or one press would run a handler several times.
TEST(Binding, ReenteringAScreenBindsNothingTwice) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    std::size_t once = shell.bindingCount();
    shell.enter("home");
    shell.enter("home");
    EXPECT_EQ(shell.bindingCount(), once);
    int runs = 0;
    shell.bind("home_btn", "counter", [&] { ++runs; });
    // Same button and same handler name as the line before, so this one is ignored and a press
    // counts once. Home's own button has no other handler to interfere.
    shell.bind("home_btn", "counter", [&] { ++runs; });
    shell.press("home_btn");
    EXPECT_EQ(runs, 1);
}

TEST(Binding, TheOwnButtonOfABarDoesNothing) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    EXPECT_FALSE(shell.isBound("home_btn"));
    // Taken before the press so that any message written by it would show.
    std::string before = shell.display.text("dyntxterrorDisplay");
    shell.press("home_btn");
    EXPECT_EQ(shell.screen(), 5);
    EXPECT_EQ(shell.display.text("dyntxterrorDisplay"), before);
}

// Bindings outlast the visit to their screen, so press must check what is on show and not just
// whether a handler exists.
TEST(Binding, AButtonOnlyActsWhileItsScreenIsOnShow) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    shell.press("instructions_btn");
    ASSERT_EQ(shell.screen(), 135);
    shell.press("playcup_btn"); // a Home button, bound but not on show
    EXPECT_EQ(shell.screen(), 135);
}

// Adverts are preloaded once per session but shown again on later visits.
TEST(StartUp, SetsUpTheAdvertServiceOnceThenShowsAnAdvertPerHomeVisit) {
    rinkside::scenario::Session session;
    session.startIfNeeded();
    auto &p = session.platform();
    EXPECT_TRUE(p.advertKeySet());
    EXPECT_EQ(p.advertPreloads(), 1);
    EXPECT_EQ(p.advertShows(), 2); // start-up, then the Home screen
    // Entering screen 2 adds one show, from 2 to 3, while the preload count stays at 1.
    session.shell().enter(2);
    EXPECT_EQ(p.advertPreloads(), 1);
    EXPECT_EQ(p.advertShows(), 3);
}
