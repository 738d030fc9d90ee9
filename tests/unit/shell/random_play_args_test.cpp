// rinkside-random-play refuses a command line it cannot run as asked.
#include <gtest/gtest.h>

#include <filesystem>

#include "random_play.h"

using namespace rinkside::randomplay;

// Numbers are read strictly: a leading space, a trailing letter or a value out of range is
// refused, with a reason that names the option.
TEST(RandomPlayArguments, BadValuesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char *problem; // the start of the reason; "" when accepted
    };
    // The seed 18446744073709551615 is the largest 64-bit value. A run uses consecutive seeds,
    // four unless told otherwise, so there is room for one only; the same seed passes with --seeds
    // 1.
    const Case cases[] = {
        {{"--seed", "3", "--seeds", "2", "--steps", "10"}, ""},
        {{"--seed", "18446744073709551615"}, "--seed 18446744073709551615 leaves room for 1 seeds, not 4"},
        {{"--seed", "18446744073709551615", "--seeds", "1"}, ""},
        {{"--steps", "-5"}, "--steps takes a whole number from 1 to 1000000000000"},
        {{"--steps", "0"}, "--steps takes a whole number from 1"},
        {{"--steps", "5x"}, "--steps takes a whole number from 1"},
        {{"--steps", " 5"}, "--steps takes a whole number from 1"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--seeds", "0"}, "--seeds takes a whole number from 1 to 1000000"},
        {{"--steps"}, "--steps needs a value"},
        {{"--out", "/nonexistent/folder"}, "--out /nonexistent/folder is not a folder"},
        {{"--fast"}, "usage: rinkside-random-play"},
    };
    for (const Case &c : cases) {
        // Fresh for each case, so values from an earlier command line cannot carry over.
        Arguments a;
        std::string problem = parseArguments(c.args, a);
        std::string line;
        for (const std::string &w : c.args)
            line += w + " ";
        // Acceptance needs its own exact check, because a prefix search for "" succeeds on any
        // message.
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << line;
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << line << "-> " << problem;
    }
    Arguments a;
    ASSERT_EQ(parseArguments({"--seed", "7", "--seeds", "3", "--steps", "20"}, a), "");
    EXPECT_EQ(a.seed, 7u);
    EXPECT_EQ(a.seeds, 3u);
    EXPECT_EQ(a.steps, 20);
}

// A missing folder is not created; the system's own error text is handed back through error.
TEST(RandomPlayArguments, AReplayThatCannotBeWrittenSaysWhy) {
    std::string error;
    EXPECT_FALSE(writeReplay("/nonexistent/folder/replay.scn", "press home_btn\n", error));
    EXPECT_EQ(error, "No such file or directory");
    std::string path = testing::TempDir() + "/replay.scn";
    EXPECT_TRUE(writeReplay(path, "press home_btn\n", error)) << error;
    // 5 + 1 + 8 + 1 characters: the script is written as given, with nothing added.
    EXPECT_EQ(std::filesystem::file_size(path), 15u);
}
