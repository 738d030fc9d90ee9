/*
 * Starts a headless session and checks that it opens on screen 5.
 */
#include "scenario.h"
#include "shell/game_shell.h"
#include <gtest/gtest.h>
TEST(Smoke, Starts) {
    rinkside::scenario::Session s;
    s.startIfNeeded();
    EXPECT_EQ(s.shell().screen(), 5);
}
