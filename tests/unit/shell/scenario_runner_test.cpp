/*
 * Runs short scenario scripts from text and checks the exit code, the printed output and the error
 * text. A malformed script, a failed expectation and a pass each have their own code, and errors
 * name the script line they come from. Each call to runText is a run of its own, so a test that
 * needs a certain screen repeats the presses that lead there.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "scenario.h"

using namespace rinkside::scenario;

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Collects everything a script run produces, so one result can be checked several ways.
Outcome runText(const std::string &text) {
    std::ostringstream out, err;
    int code = runScript(text, out, err);
    return {code, out.str(), err.str()};
}

} // namespace

// A script that cannot be parsed gives kBadScript, not the kFailed of an expectation that does not
// hold.
TEST(ScenarioRunner, BadLinesAreRefusedBeforeAnythingRuns) {
    struct Bad {
        const char *script;
        const char *reason;
    };
    const Bad cases[] = {
        {"jump 3\n", "unknown command"},
        {"random 1.0\n", "not in [0, 1)"},
        {"random -0.1\n", "not in [0, 1)"},
        {"random const\n", "random const takes one value"},
        {"advance -5\n", "advance takes milliseconds"},
        {"until nowhere 100\n", "no screen"},
        {"expect field dyntxterrorDisplay unquoted\n", "quoted text"},
        {"expect field x \"open\n", "unterminated"},
        {"expect field x \"bad \\t escape\"\n", "unknown escape"},
        {"expect tint x green\n", "0xRRGGBB"},
        {"set nosuchfield 1\n", "no state field"},
        {"set clubName 5\n", "quoted text"},
        {"expect sideways 1\n", "unknown expectation"},
    };
    for (const Bad &b : cases) {
        Outcome o = runText(std::string("press playcup_btn\n") + b.script);
        EXPECT_EQ(o.code, kBadScript) << b.script;
        EXPECT_NE(o.err.find("line 2:"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(b.reason), std::string::npos) << o.err;
    }
}

TEST(ScenarioRunner, AFailedExpectationNamesItsLineAndBothValues) {
    Outcome o = runText("# comment\n\nexpect screen home\nexpect field gameMoneyDisplay \"4999\"\nexpect screen 1\n");
    EXPECT_EQ(o.code, kFailed);
    EXPECT_NE(o.err.find("line 4: expected field gameMoneyDisplay \"4999\", got \"5000\""), std::string::npos) << o.err;
}

TEST(ScenarioRunner, QuotedTextsKeepEscapesAndEmptyText) {
    // After C++ unescaping the script holds \" and \\, which it reads as a plain quote and a
    // single backslash. Going to the instructions and back enters Home again before the field is
    // read.
    Outcome o = runText("set clubName \"say \\\"hi\\\" \\\\ o/\"\npress instructions_btn\npress home_btn10\n"
                        "expect field clubNameDisplay \"say \\\"hi\\\" \\\\ o/\"\n"
                        "expect field dyntxterrorDisplay \"\"\n");
    EXPECT_EQ(o.code, kPassed) << o.err;
}

// Printed output has to be usable as script input, even when the text has several paragraphs.
TEST(ScenarioRunner, APrintedFieldIsOneLineThatExpectReadsBack) {
    const std::string toAnswer = "press instructions_btn\npress howDoIWinETC_btn\n";
    Outcome printed = runText(toAnswer + "print field text_answer\n");
    ASSERT_EQ(printed.code, kPassed) << printed.err;
    // The only real line break is the closing one; those inside the text are printed as \n
    // escapes.
    ASSERT_EQ(printed.out.find('\n'), printed.out.size() - 1) << printed.out; // the answer has paragraphs
    EXPECT_NE(printed.out.find("\\n\\n"), std::string::npos) << printed.out;
    // Splits at the first equals sign. What follows keeps its quotes and line break, so it
    // completes the expect line without further quoting.
    std::string field = printed.out.substr(0, printed.out.find('='));
    std::string text = printed.out.substr(field.size() + 1);
    Outcome back = runText(toAnswer + "expect field " + field + " " + text);
    EXPECT_EQ(back.code, kPassed) << back.err;
}

// Home is reached without a press, so 10 ms is enough; the result screen never comes up by itself,
// so that wait uses up its limit and fails.
TEST(ScenarioRunner, UntilStopsAtTheScreenOrFailsAfterItsLimit) {
    EXPECT_EQ(runText("until home 10\n").code, kPassed);
    Outcome o = runText("until result 5000\n");
    EXPECT_EQ(o.code, kFailed);
    EXPECT_NE(o.err.find("line 1: expected screen result within 5000 ms"), std::string::npos) << o.err;
}

TEST(ScenarioRunner, PrintFieldsListsTheWrittenFieldsSorted) {
    Outcome o = runText("print fields\n");
    EXPECT_EQ(o.code, kPassed);
    EXPECT_EQ(o.out.rfind("attackTotalLine1Display=\"683\"\n", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("gameMoneyDisplay=\"5000\"\n"), std::string::npos);
    EXPECT_EQ(o.out.find("text_"), std::string::npos);
}
