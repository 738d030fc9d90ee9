// Whole-game random play: presses random buttons of the screen on show and
// advances the clock by random amounts, checking after every step what must
// always hold. A failure comes with a scenario script that replays it.
#pragma once

#include <cstdint>
#include <string>

namespace rinkside::scenario {
class Session;
}

namespace rinkside::randomplay {

struct Options {
    std::uint64_t seed = 1;
    long steps = 10000;
};

struct Result {
    bool ok = true;
    long step = 0;       // the failing step, from 1
    std::string message; // what did not hold
    std::string script;  // replays the run up to the failing step
    int finalScreen = 0;    // the screen on show when the run ended
    long presses = 0;
    long matches = 0; // matches that reached the Result screen
    long newGames = 0;
    long gameOvers = 0;
};

Result play(const Options &options);

// The checks, exposed for tests. Returns an empty text when all hold.
struct Watch {
    std::int64_t matchStartedAt = -1; // virtual time of the last Match start
    long players = -1;
    std::string lastPress;
    std::int64_t playClock = -1; // a new Play clock means a New game
};
std::string checkInvariants(scenario::Session &session, Watch &watch, bool pressedMarketButton);

} // namespace rinkside::randomplay
