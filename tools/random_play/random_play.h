// Whole-game random play: presses random buttons of the screen on show and
// advances the clock by random amounts, checking after every step what must
// always hold. A failure comes with a scenario script that replays it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    int finalScreen = 0; // the screen on show when the run ended
    long presses = 0;
    long matches = 0; // matches that reached the Result screen
    long newGames = 0;
    long gameOvers = 0;
};

Result play(const Options &options);

// The command line of rinkside-random-play.
struct Arguments {
    std::uint64_t seed = 1;
    std::uint64_t seeds = 4;
    long steps = 50000;
    std::string out = "."; // the folder a failing run's replay script goes to
};
inline constexpr std::uint64_t kMaxSeeds = 1000000;
inline constexpr long kMaxSteps = 1000000000000;
// Reads the arguments (without the program name) into `a`; returns an
// empty text, or what is wrong in one line.
std::string parseArguments(const std::vector<std::string> &args, Arguments &a);

// Writes a failing run's replay script; false with the reason in `error`.
bool writeReplay(const std::string &path, const std::string &script, std::string &error);

// The checks, exposed for tests. Returns an empty text when all hold.
struct Watch {
    std::int64_t matchStartedAt = -1; // virtual time of the last Match start
    long players = -1;
    std::string lastPress;
    std::int64_t playClock = -1; // a new Play clock means a New game
};
std::string checkInvariants(scenario::Session &session, Watch &watch, bool pressedMarketButton);

} // namespace rinkside::randomplay
