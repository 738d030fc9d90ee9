// Scenario files: a small script of presses, clock advances, scripted random
// values and expectations, run against the headless game.
//
//   # comment
//   random 0.5 0.25        queue values for the random source
//   random const 0.5       every later draw returns 0.5
//   clock 2147480000       the millisecond clock reads this now
//   press home_btn1        press-down on a button of the screen on show
//   advance 1000           move the virtual clock on, firing what is due
//   until result 60000     advance until the screen is on show (or fail)
//   enter 195              enter a screen directly (test fixtures)
//   expect screen home     expect field NAME "TEXT"   expect alpha NAME 1
//   expect draws 3         expect sound NAME 1        expect adverts 2
//   expect browser 1       expect timers 1            expect framehandlers 0
//   expect tint NAME 0x00FF00                         expect objects CLASS 1
//   expect look NAME selected 1                       a state whose look shows (0: it does not)
//   set gameMoney 999      set a state field (texts quoted) for a fixture
//   expect value betMoney 0                           expect value whatCupFinal "Final"
//   print screen | print field NAME | print fields
//   print bindings         the buttons of the screen on show, one a line in
//                          layout order, each followed by the names of its
//                          handlers in binding order ("home_btn13 home13")
//
// Quoted texts take \" \\ and \n (a line break). Times are whole
// milliseconds up to kMaxStepMs; a press names a button some screen places.
// A script that breaks these is refused before anything runs.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace rinkside {
class GameShell;
namespace platform {
class HeadlessPlatform;
class Scheduler;
} // namespace platform
} // namespace rinkside

namespace rinkside::scenario {

struct Command {
    int line = 0;
    std::vector<std::string> words; // quoted texts arrive unquoted
};

struct ParseResult {
    std::vector<Command> commands;
    bool ok = true;
    int errorLine = 0;
    std::string error;
};

ParseResult parse(const std::string &text);

// The longest one `advance` or `until` may take.
inline constexpr long long kMaxStepMs = 1000000000;

// Exit codes of the runner.
inline constexpr int kPassed = 0;
inline constexpr int kFailed = 1;
inline constexpr int kBadScript = 2;

// The headless game a scenario runs against.
class Session {
  public:
    Session();
    ~Session();
    GameShell &shell();
    platform::HeadlessPlatform &platform() { return *platform_; }
    platform::Scheduler &scheduler() { return *scheduler_; }
    bool started() const { return started_; }
    void startIfNeeded();
    // `advance` and `until` stop at this virtual time (a budget for fuzzing).
    void setTimeLimit(std::int64_t time) { timeLimit_ = time; }
    std::int64_t timeLimit() const { return timeLimit_; }

  private:
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<platform::Scheduler> scheduler_;
    std::unique_ptr<GameShell> shell_;
    bool started_ = false;
    std::int64_t timeLimit_ = std::numeric_limits<std::int64_t>::max();
};

// Runs parsed commands; reports to `out` (prints) and `err` (failures).
// Returns kPassed or kFailed.
int run(const std::vector<Command> &commands, Session &session, std::ostream &out, std::ostream &err);

// Parses and runs a whole script.
int runScript(const std::string &text, std::ostream &out, std::ostream &err);

// Writes a text the way scenario files quote it.
std::string quote(const std::string &text);

// A text fit for a one-line message: control characters and bytes that are
// not printable UTF-8 become \xNN.
std::string printable(const std::string &text);

} // namespace rinkside::scenario
