// `print bindings`: the buttons of the screen on show, one a line in layout
// order, each with the names of its handlers in binding order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside::scenario {
namespace {

std::string printBindings(Session &session) {
    ParseResult parsed = parse("print bindings\n");
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::ostringstream out, err;
    EXPECT_EQ(run(parsed.commands, session, out, err), kPassed) << err.str();
    return out.str();
}

TEST(PrintBindings, EveryButtonOfTheScreenWithItsHandlers) {
    Session session;
    session.platform().setRandomConstant(0.5);
    session.startIfNeeded();
    session.shell().enter("L2");
    const std::string text = printBindings(session);
    // The bar first, as the layout places it; every button of the line-2
    // screen is bound once.
    EXPECT_EQ(text.rfind("home_btn1Line2 home1Line2\nplaycup_btn1Line2 playcup1Line2\n", 0), 0u) << text;
    for (const char *line : {"\ntacticLine1_btn tacticLine1Button\n", "\nud_btn3Line2 as3udbtn3Line2\n",
                             "\nind_btn12Line2 as3indbtn12Line2\n", "\nreplaceout_btnLine2 as3replaceoutbtnLine2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    std::size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    EXPECT_EQ(lines, 8u + 3u + 6u + 5u + 2u);
}

TEST(PrintBindings, AnUnboundButtonStandsAloneAndHandlersKeepTheirOrder) {
    Session session;
    session.startIfNeeded(); // Home, whose own bar button is never bound
    std::string text = printBindings(session);
    EXPECT_EQ(text.rfind("home_btn\nplaycup_btn playcup\n", 0), 0u) << text;
    session.shell().bind("home_btn", "second", [] {});
    session.shell().bind("home_btn", "first", [] {});
    text = printBindings(session);
    EXPECT_EQ(text.rfind("home_btn second first\n", 0), 0u) << text;
}

TEST(PrintBindings, TakesNoFurtherWord) {
    ParseResult parsed = parse("print bindings home_btn\n");
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.find("'bindings'"), std::string::npos) << parsed.error;
}

} // namespace
} // namespace rinkside::scenario
