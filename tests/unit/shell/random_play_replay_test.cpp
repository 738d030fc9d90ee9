// A random-play run's script replays the same game: same draws, same
// screens, to the same end.
#include <gtest/gtest.h>

#include <sstream>

#include "random_play.h"
#include "scenario.h"

TEST(RandomPlay, ItsScriptReplaysTheRun) {
    rinkside::randomplay::Options o;
    o.seed = 11;
    o.steps = 3000;
    auto r = rinkside::randomplay::play(o);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_GT(r.matches, 0);
    std::ostringstream out, err;
    EXPECT_EQ(rinkside::scenario::runScript(r.script, out, err), rinkside::scenario::kPassed) << err.str();
}
