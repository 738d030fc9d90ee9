// The one game object. It owns every record of the game state, the display
// model and the screen strip, and it is the one door through which presses,
// timer ticks and frame ticks reach the game.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/scheduler.h"
#include "shell/records.h"

namespace rinkside {

struct ScreenInfo {
    int number;
    const char *label; // empty: known by number only
    const char *name;  // what the screen is, for people
};

// The 44 screens of the strip, in strip order.
const std::vector<ScreenInfo> &screenTable();

class GameShell {
  public:
    using EntryRoutine = std::function<void(GameShell &)>;

    GameShell(platform::Platform &platform, platform::Scheduler &scheduler);
    GameShell(const GameShell &) = delete;
    GameShell &operator=(const GameShell &) = delete;
    ~GameShell();

    // Enters screen 1, as the app does when it starts.
    void start();

    // Press-down on a button of the screen on show. A button that the screen
    // does not carry, or that no routine bound, does nothing.
    void press(const std::string &button);

    // The strip.
    void enter(int number);
    void enter(const std::string &label);
    int screen() const { return display.screen(); }
    static int numberOf(const std::string &label); // 0 if no screen has it
    static std::string labelOf(int number);
    static bool isScreen(int number);
    const platform::ScreenLayout &layoutOf(int number) const;
    // Gives a screen of the table its layout and entry routine. Each part of
    // the game defines its own screens when the shell is made.
    void defineScreen(int number, platform::ScreenLayout layout, EntryRoutine entry);

    // Binds a button to a handler on press-down. Binding the same handler
    // to the same button again adds nothing; no binding is removed.
    void bind(const std::string &button, const std::string &handler, std::function<void()> fn);
    bool isBound(const std::string &button) const;
    // Names of the handlers bound to a button, in binding order.
    std::vector<std::string> handlersOf(const std::string &button) const;
    std::size_t bindingCount() const;

    // The message line.
    void showMessage(const std::string &text);
    void clearMessage() { showMessage(""); }

    // Display fields.
    void writeField(std::string_view field, const std::string &text);
    void writeNumber(std::string_view field, double value);

    // Line-strength rules of one line (1 to 4), and of all four in order.
    void alletaktikker(int line);
    void recomputeAllLines();

    // Draw from the platform's random source.
    double random() { return platform.random(); }
    std::int32_t nowMs() const { return scheduler.nowMs(); }

    GameState state;
    // Handed to the advertising service at start-up. Only the window game
    // has the real key (a build setting); the headless tools hand none.
    std::string advertPublisherKey;
    platform::Platform &platform;
    platform::Scheduler &scheduler;
    platform::Display display;

  private:
    struct Screen {
        platform::ScreenLayout layout;
        EntryRoutine entry;
        bool defined = false;
    };
    struct Binding {
        std::string handler;
        std::function<void()> fn;
    };
    std::map<int, Screen> screens_;
    std::map<std::string, std::vector<Binding>> bindings_;
};

// Every part of the game defines its screens through one of these.
void installShellScreens(GameShell &shell);
void installLineupScreens(GameShell &shell);
void installManagementScreens(GameShell &shell);
void installCompetitionScreens(GameShell &shell);
void installMatchScreens(GameShell &shell);

// Plain decimal text of a whole game value: "-390", "1000000".
std::string formatNumber(double value);

} // namespace rinkside
