/*
 * Runs the screen strip: a fixed table says which screens exist, the install functions give each a
 * layout and an entry routine, and enter shows the layout and then runs the routine. Entry
 * routines bind buttons by name, and press runs those handlers if the screen on show carries the
 * button. Bindings outlive the screen that made them, so a button name shared by several screens
 * shares one handler list. Text and numbers reach the display through writeField.
 */
#include "shell/game_shell.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "shell/screen_numbers.h"

namespace rinkside {

const std::vector<ScreenInfo> &screenTable() {
    // Built on the first call and shared from then on. The lookups below scan it from the top, so
    // numbers and non-empty labels must be unique: a later duplicate would never be found.
    static const std::vector<ScreenInfo> table = {
        {kStartUpScreen, "", "Start-up"},
        {kNewGameScreen, "", "New game"},
        {kHomeScreen, "home", "Home"},
        {kImportantInstructionsScreen, "", "Important instructions"},
        {kLineup1Screen, "teamandtactic", "Team and tactic, line 1"},
        {kLineup2Screen, "L2", "Team and tactic, line 2"},
        {kLineup3Screen, "L3", "Team and tactic, line 3"},
        {kLineup4Screen, "L4", "Team and tactic, line 4"},
        {kTrainingCampScreen, "trainingcamp", "Training camp"},
        {kMarketHubScreen, "sellandbuyplayers", "Sell and buy players"},
        {kBuyPlayersScreen, "buyplayers", "Buy players"},
        {kSellPlayersScreen, "sellplayers", "Sell players"},
        {kStadiumScreen, "stadium", "Stadium"},
        {kArenaOffer1Screen, "stadium1", "Arena offer 1"},
        {kArenaOffer2Screen, "stadium2", "Arena offer 2"},
        {kArenaOffer3Screen, "stadium3", "Arena offer 3"},
        {kArenaOffer4Screen, "stadium4", "Arena offer 4"},
        {kArenaOffer5Screen, "stadium5", "Arena offer 5"},
        {kSellArenaScreen, "stadionSell", "Sell arena"},
        {kInstructionsScreen, "instructions", "Instructions"},
        {kFaqAnswer1Screen, "", "FAQ answer 1"},
        {kFaqAnswer2Screen, "", "FAQ answer 2"},
        {kFaqAnswer3Screen, "", "FAQ answer 3"},
        {kFaqAnswer4Screen, "", "FAQ answer 4"},
        {kFaqAnswer5Screen, "", "FAQ answer 5"},
        {kFaqAnswer6Screen, "", "FAQ answer 6"},
        {kFaqAnswer7Screen, "", "FAQ answer 7"},
        {kFaqAnswer8Screen, "", "FAQ answer 8"},
        {kFaqAnswer9Screen, "", "FAQ answer 9"},
        {kPlayDollarScreen, "playdollar", "Play dollar"},
        {kPlayCupScreen, "playcup", "Play cup"},
        {kCupTrophyScreen, "cupTrophy", "Cup trophy"},
        {kRestartScreen, "", "Restart"},
        {kGameOverScreen, "GameOver", "Game over"},
        {kResultScreen, "result", "Result"},
        {kMatchStartScreen, "", "Match start"},
        {kChancePhaseScreen, "chance", "Chance phase"},
        {kPossessionPhaseScreen, "tilhvem", "Possession phase"},
        {kAttackPhaseScreen, "spillerA", "Attack phase"},
        {kDefencePhaseScreen, "spillerB", "Defence phase"},
        {kGoalScoredScreen, "Ascorer", "Goal scored"},
        {kGoalConcededScreen, "Bscorer", "Goal conceded"},
        {kOwnMissScreen, "Amisses", "Own miss"},
        {kOpponentMissScreen, "Bmisses", "Opponent miss"},
    };
    return table;
}

// Empty labels are turned away first, because otherwise they would match the first unlabelled row,
// Start-up. The match is exact, including upper and lower case.
int GameShell::numberOf(const std::string &label) {
    if (label.empty())
        return 0;
    for (const auto &s : screenTable())
        if (label == s.label)
            return s.number;
    return 0;
}

// An empty result means either an unknown number or a screen without a label; isScreen tells the
// two apart.
std::string GameShell::labelOf(int number) {
    for (const auto &s : screenTable())
        if (s.number == number)
            return s.label;
    return {};
}

bool GameShell::isScreen(int number) {
    for (const auto &s : screenTable())
        if (s.number == number)
            return true;
    return false;
}

// The order matters: slots are made from the table, the install functions fill them, and only then
// are they checked.
GameShell::GameShell(platform::Platform &p, platform::Scheduler &s) : platform(p), scheduler(s) {
    // Indexing the map creates an empty slot for each number. defineScreen only looks slots up, so
    // a number outside the table is refused there.
    for (const auto &info : screenTable())
        screens_[info.number];
    installShellScreens(*this);
    installLineupScreens(*this);
    installManagementScreens(*this);
    installCompetitionScreens(*this);
    installMatchScreens(*this);
    // A screen left undefined stops construction here instead of failing when a player first
    // reaches it.
    for (const auto &[number, screen] : screens_)
        if (!screen.defined)
            throw std::logic_error("screen " + std::to_string(number) + " has no entry routine");
    // Set last, so a constructor that throws above leaves no callback holding a dead shell.
    scheduler.setPreFrame([this] { display.advanceClips(); });
}

// The callback holds this, and the scheduler may outlive the shell, so it is taken away here.
GameShell::~GameShell() { scheduler.setPreFrame(nullptr); }

void GameShell::start() { enter(kStartUpScreen); }

// Defining a screen twice replaces its layout and routine without complaint.
void GameShell::defineScreen(int number, platform::ScreenLayout layout, EntryRoutine entry) {
    auto it = screens_.find(number);
    if (it == screens_.end())
        throw std::logic_error("no screen " + std::to_string(number) + " on the strip");
    it->second.layout = std::move(layout);
    it->second.entry = std::move(entry);
    it->second.defined = true;
}

const platform::ScreenLayout &GameShell::layoutOf(int number) const { return screens_.at(number).layout; }

// The layout is shown before the routine runs, so the routine's texts and picture settings land on
// the new screen.
void GameShell::enter(int number) {
    auto it = screens_.find(number);
    if (it == screens_.end())
        throw std::logic_error("no screen " + std::to_string(number) + " on the strip");
    display.show(number, it->second.layout);
    // Copy: an entry routine may enter another screen before it returns.
    EntryRoutine entry = it->second.entry;
    if (entry)
        entry(*this);
}

void GameShell::enter(const std::string &label) {
    int number = numberOf(label);
    if (number == 0)
        throw std::logic_error("no screen labelled \"" + label + "\"");
    enter(number);
}

// Handlers run in binding order until one changes the screen. If the first of two enters Home from
// Stadium, the second is skipped; if it re-enters the same screen, the second still runs.
void GameShell::press(const std::string &button) {
    if (!display.hasButton(button))
        return;
    auto it = bindings_.find(button);
    if (it == bindings_.end())
        return;
    // Copy: a handler leaves the screen and may bind further buttons.
    std::vector<Binding> handlers = it->second;
    int on = display.screen();
    for (const auto &b : handlers) {
        if (display.screen() != on)
            break;
        b.fn();
    }
}

// Entry routines bind again on every visit, so a repeated handler name is dropped. The first
// function stays, so it must not capture values that belong to one visit.
void GameShell::bind(const std::string &button, const std::string &handler, std::function<void()> fn) {
    auto &list = bindings_[button];
    for (const auto &b : list)
        if (b.handler == handler)
            return;
    list.push_back({handler, std::move(fn)});
}

bool GameShell::isBound(const std::string &button) const {
    auto it = bindings_.find(button);
    return it != bindings_.end() && !it->second.empty();
}

std::vector<std::string> GameShell::handlersOf(const std::string &button) const {
    std::vector<std::string> names;
    auto it = bindings_.find(button);
    if (it != bindings_.end())
        for (const auto &b : it->second)
            names.push_back(b.handler);
    return names;
}

std::size_t GameShell::bindingCount() const {
    std::size_t n = 0;
    for (const auto &[name, list] : bindings_)
        n += list.size();
    return n;
}

// The text is kept in the state as well as on the display, so a later entry routine can write it
// again.
void GameShell::showMessage(const std::string &text) {
    state.club.dyntxterror = text;
    writeField("dyntxterrorDisplay", state.club.dyntxterror);
}

void GameShell::writeField(std::string_view field, const std::string &text) { display.setText(field, text); }

void GameShell::writeNumber(std::string_view field, double value) { writeField(field, formatNumber(value)); }

// Halves round away from zero: 2.5 gives "3" and -390.4 gives "-390". NaN and -0.3 both give "0".
std::string formatNumber(double value) {
    if (std::isnan(value))
        return "0";
    double r = std::round(value);
    if (r == 0)
        return "0"; // also -0
    // Every digit of the whole value, as "%.0f" would print it; a huge or
    // infinite value included.
    char buf[400];
    // Below 1e18 the value fits a 64-bit integer, so the cast cannot overflow. The largest double
    // has 309 digits, which fits the buffer.
    auto [end, ec] = std::abs(r) < 1e18 ? std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(r))
                                        : std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 0);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

} // namespace rinkside
