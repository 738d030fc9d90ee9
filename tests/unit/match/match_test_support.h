// A headless game for the match tests, on the Home screen after New game.
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "match/match.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside::match::test {

// The row of the clip that plays under a display class name.
inline const HighlightClip *clipNamed(const std::string &className) {
    for (const HighlightClip &c : highlightClips())
        if (className == c.className)
            return &c;
    ADD_FAILURE() << "no highlight clip " << className;
    return nullptr;
}

struct Game {
    scenario::Session session;
    GameShell &shell;
    platform::HeadlessPlatform &platform;

    Game() : shell(session.shell()), platform(session.platform()) { session.startIfNeeded(); }

    void queue(std::initializer_list<double> values) {
        for (double v : values)
            platform.queueRandom(v);
    }
    // A draw of floor(r x k) + 1 == n for the fatigue draws (k = 10), or
    // floor(r x k) == n for an index.
    static double forIndex(int n, int k) { return (n + 0.5) / k; }
    static double fatigue(int n) { return forIndex(n - 1, 10); }

    OpponentLine &opp(int line) { return shell.state.opponent.lines[static_cast<std::size_t>(line - 1)]; }
    OwnLine &own(int line) { return shell.state.lines[static_cast<std::size_t>(line - 1)]; }
};

} // namespace rinkside::match::test
