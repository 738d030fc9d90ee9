// The buttons of the Team-and-tactic screens run the handlers of the names
// the rest of the game knows them by, and each entry binds them only once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside {
namespace {

struct Bound {
    const char *label;
    const char *button;
    const char *handler;
};

// Every irregular name, and a sample of each regular family.
const Bound kBindings[] = {
    {"teamandtactic", "tacticsLine2_btn", "tacticsLine2Button"},
    {"teamandtactic", "tacticsLine3_btn", "tacticsLine3Button"},
    {"teamandtactic", "tacticsLine4_btn", "tacticsLine4Button"},
    {"L2", "tacticLine1_btn", "tacticLine1Button"},
    {"L2", "tacticLine3_btn", "tacticLine3Button"},
    {"L2", "tacticLine4_btn", "tacticLine4Button"},
    {"L3", "tacticLine1s_btn", "tacticLine1Buttons"},
    {"L3", "tacticLine2s_btn", "tacticLine2Buttons"},
    {"L3", "tacticLine4s_btn", "tacticLine4Buttons"},
    {"L4", "tacticLine1ss_btn", "tacticLine1Buttonss"},
    {"L4", "tacticLine2ss_btn", "tacticLine2Buttonss"},
    {"L4", "tacticLine3ss_btn", "tacticLine3Buttonss"},
    {"teamandtactic", "home_btn1", "home1"},
    {"teamandtactic", "stadium_btn1", "stadium1"},
    {"teamandtactic", "playdollar_btn1", "playdollar1"},
    {"L2", "teamandtactic_btn1Line2", "teamandtactic1Line2"},
    {"L3", "instructions_btn1Line3", "instructions1Line3"},
    {"L4", "sellandbuyplayers_btn1Line4", "sellandbuyplayers1Line4"},
    {"teamandtactic", "ud_btn1", "as3udbtn1"},
    {"teamandtactic", "ud_btn6", "as3udbtn6"},
    {"L2", "ud_btn3Line2", "as3udbtn3Line2"},
    {"L4", "ud_btn6Line4", "as3udbtn6Line4"},
    {"teamandtactic", "ind_btn12", "as3indbtn12"},
    {"teamandtactic", "ind_btn16", "as3indbtn16"},
    {"L3", "ind_btn14Line3", "as3indbtn14Line3"},
    {"teamandtactic", "replacein_btn", "as3replaceinbtn"},
    {"teamandtactic", "replaceout_btn", "as3replaceoutbtn"},
    {"L2", "replacein_btnLine2", "as3replaceinbtnLine2"},
    {"L4", "replaceout_btnLine4", "as3replaceoutbtnLine4"},
};

TEST(LineupNames, ButtonsRunTheirNamedHandlersOnce) {
    scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    // Every screen entered twice, then counted once more.
    const char *road[] = {"teamandtactic", "L2", "L3", "L4", "teamandtactic", "L2", "L3", "L4"};
    for (const char *label : road)
        shell.enter(std::string(label));
    const std::size_t bindings = shell.bindingCount();
    for (const char *label : road)
        shell.enter(std::string(label));
    EXPECT_EQ(shell.bindingCount(), bindings);

    for (const Bound &b : kBindings) {
        SCOPED_TRACE(b.button);
        const auto &layout = shell.layoutOf(GameShell::numberOf(b.label));
        ASSERT_NE(layout.find(b.button), nullptr);
        EXPECT_EQ(shell.handlersOf(b.button), std::vector<std::string>{b.handler});
    }
    // The line-1 screen places its own bar button and never binds it.
    EXPECT_NE(shell.layoutOf(15).find("teamandtactic_btn1"), nullptr);
    EXPECT_FALSE(shell.isBound("teamandtactic_btn1"));
}

} // namespace
} // namespace rinkside
