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
//   set gameMoney 999      set a state field (texts quoted) for a fixture
//   expect value betMoney 0                           expect value whatCupFinal "Final"
//   print screen | print field NAME | print fields
//   print bindings         the buttons of the screen on show, one a line in
//                          layout order, each followed by the names of its
//                          handlers in binding order ("home_btn13 home13")
#pragma once

#include <functional>
#include <iosfwd>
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

  private:
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<platform::Scheduler> scheduler_;
    std::unique_ptr<GameShell> shell_;
    bool started_ = false;
};

// Runs parsed commands; reports to `out` (prints) and `err` (failures).
// Returns kPassed or kFailed.
int run(const std::vector<Command> &commands, Session &session, std::ostream &out, std::ostream &err);

// Parses and runs a whole script.
int runScript(const std::string &text, std::ostream &out, std::ostream &err);

// Writes a text the way scenario files quote it.
std::string quote(const std::string &text);

} // namespace rinkside::scenario
