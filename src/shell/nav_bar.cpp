/*
 * Keeps the table of Navigation bars and turns its rows into controls and click handlers. A layout
 * gets its bar through addNavBarControls, while bindNavBar looks up the same row, checks the hooks
 * against it and binds the handlers. A press then runs through the guard, the cup lock and the
 * step before leaving, in that order, before the target screen is entered. The button names are
 * checked against their positions at compile time, and the handler names are derived from them at
 * run time.
 */
#include "shell/nav_bar.h"

#include <stdexcept>

#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/screen_numbers.h"

namespace rinkside {

namespace {

// One row per screen that carries a bar, in strip order: the screen, its own
// button, the extra step, the cup lock's word, and the eight buttons.
// clang-format off
constexpr std::array<NavBarRow, 30> kNavBars{{
    {kHomeScreen, kNavHome, NavExtra::None, kPlayoffWord,
     {"home_btn", "playcup_btn", "playdollar_btn", "teamandtactic_btn",
      "trainingcamp_btn", "sellandbuyplayers_btn", "stadium_btn", "instructions_btn"}},
    {kImportantInstructionsScreen, kNoOwnButton, NavExtra::None, kCupWord,
     {"home_btn999", "playcup_btn1000", "playdollar_btn1001", "teamandtactic_btn1002",
      "trainingcamp_btn1003", "sellandbuyplayers_btn1004", "stadium_btn1005", "instructions_btn1006"}},
    {kLineup1Screen, kNavTeamandtactic, NavExtra::LineupGuard, kPlayoffWord,
     {"home_btn1", "playcup_btn1", "playdollar_btn1", "teamandtactic_btn1",
      "trainingcamp_btn1", "sellandbuyplayers_btn1", "stadium_btn1", "instructions_btn1"}},
    {kLineup2Screen, kNoOwnButton, NavExtra::LineupGuard, kPlayoffWord,
     {"home_btn1Line2", "playcup_btn1Line2", "playdollar_btn1Line2", "teamandtactic_btn1Line2",
      "trainingcamp_btn1Line2", "sellandbuyplayers_btn1Line2", "stadium_btn1Line2", "instructions_btn1Line2"}},
    {kLineup3Screen, kNoOwnButton, NavExtra::LineupGuard, kPlayoffWord,
     {"home_btn1Line3", "playcup_btn1Line3", "playdollar_btn1Line3", "teamandtactic_btn1Line3",
      "trainingcamp_btn1Line3", "sellandbuyplayers_btn1Line3", "stadium_btn1Line3", "instructions_btn1Line3"}},
    {kLineup4Screen, kNoOwnButton, NavExtra::LineupGuard, kPlayoffWord,
     {"home_btn1Line4", "playcup_btn1Line4", "playdollar_btn1Line4", "teamandtactic_btn1Line4",
      "trainingcamp_btn1Line4", "sellandbuyplayers_btn1Line4", "stadium_btn1Line4", "instructions_btn1Line4"}},
    {kTrainingCampScreen, kNavTrainingcamp, NavExtra::None, kPlayoffWord,
     {"home_btn3", "playcup_btn3", "playdollar_btn3", "teamandtactic_btn3",
      "trainingcamp_btn3", "sellandbuyplayers_btn3", "stadium_btn3", "instructions_btn3"}},
    {kMarketHubScreen, kNavSellandbuyplayers, NavExtra::None, kPlayoffWord,
     {"home_btn4", "playcup_btn4", "playdollar_btn4", "teamandtactic_btn4",
      "trainingcamp_btn4", "sellandbuyplayers_btn4", "stadium_btn4", "instructions_btn4"}},
    {kBuyPlayersScreen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn41", "playcup_btn41", "playdollar_btn41", "teamandtactic_btn41",
      "trainingcamp_btn41", "sellandbuyplayers_btn41", "stadium_btn41", "instructions_btn41"}},
    {kSellPlayersScreen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn42", "playcup_btn42", "playdollar_btn42", "teamandtactic_btn42",
      "trainingcamp_btn42", "sellandbuyplayers_btn42", "stadium_btn42", "instructions_btn42"}},
    {kStadiumScreen, kNavStadium, NavExtra::RemoveArenaPicture, kPlayoffWord,
     {"home_btn5", "playcup_btn5", "playdollar_btn5", "teamandtactic_btn5",
      "trainingcamp_btn5", "sellandbuyplayers_btn5", "stadium_btn5", "instructions_btn5"}},
    {kArenaOffer1Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn51", "playcup_btn51", "playdollar_btn51", "teamandtactic_btn51",
      "trainingcamp_btn51", "sellandbuyplayers_btn51", "stadium_btn51", "instructions_btn51"}},
    {kArenaOffer2Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn52", "playcup_btn52", "playdollar_btn52", "teamandtactic_btn52",
      "trainingcamp_btn52", "sellandbuyplayers_btn52", "stadium_btn52", "instructions_btn52"}},
    {kArenaOffer3Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn53", "playcup_btn53", "playdollar_btn53", "teamandtactic_btn53",
      "trainingcamp_btn53", "sellandbuyplayers_btn53", "stadium_btn53", "instructions_btn53"}},
    {kArenaOffer4Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn54", "playcup_btn54", "playdollar_btn54", "teamandtactic_btn54",
      "trainingcamp_btn54", "sellandbuyplayers_btn54", "stadium_btn54", "instructions_btn54"}},
    {kArenaOffer5Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn55", "playcup_btn55", "playdollar_btn55", "teamandtactic_btn55",
      "trainingcamp_btn55", "sellandbuyplayers_btn55", "stadium_btn55", "instructions_btn55"}},
    {kSellArenaScreen, kNoOwnButton, NavExtra::RemoveArenaPicture, kPlayoffWord,
     {"home_btnSell", "playcup_btnSell", "playdollar_btnSell", "teamandtactic_btnSell",
      "trainingcamp_btnSell", "sellandbuyplayers_btnSell", "stadium_btnSell", "instructions_btnSell"}},
    {kInstructionsScreen, kNavInstructions, NavExtra::None, kPlayoffWord,
     {"home_btn10", "playcup_btn10", "playdollar_btn10", "teamandtactic_btn10",
      "trainingcamp_btn10", "sellandbuyplayers_btn10", "stadium_btn10", "instructions_btn10"}},
    {kFaqAnswer1Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn100", "playcup_btn100", "playdollar_btn100", "teamandtactic_btn100",
      "trainingcamp_btn100", "sellandbuyplayers_btn100", "stadium_btn100", "instructions_btn100"}},
    {kFaqAnswer2Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn101", "playcup_btn101", "playdollar_btn101", "teamandtactic_btn101",
      "trainingcamp_btn101", "sellandbuyplayers_btn101", "stadium_btn101", "instructions_btn101"}},
    {kFaqAnswer3Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn102", "playcup_btn102", "playdollar_btn102", "teamandtactic_btn102",
      "trainingcamp_btn102", "sellandbuyplayers_btn102", "stadium_btn102", "instructions_btn102"}},
    {kFaqAnswer4Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn103", "playcup_btn103", "playdollar_btn103", "teamandtactic_btn103",
      "trainingcamp_btn103", "sellandbuyplayers_btn103", "stadium_btn103", "instructions_btn103"}},
    {kFaqAnswer5Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn104", "playcup_btn104", "playdollar_btn104", "teamandtactic_btn104",
      "trainingcamp_btn104", "sellandbuyplayers_btn104", "stadium_btn104", "instructions_btn104"}},
    {kFaqAnswer6Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn105", "playcup_btn105", "playdollar_btn105", "teamandtactic_btn105",
      "trainingcamp_btn105", "sellandbuyplayers_btn105", "stadium_btn105", "instructions_btn105"}},
    {kFaqAnswer7Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn106", "playcup_btn106", "playdollar_btn106", "teamandtactic_btn106",
      "trainingcamp_btn106", "sellandbuyplayers_btn106", "stadium_btn106", "instructions_btn106"}},
    {kFaqAnswer8Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn107", "playcup_btn107", "playdollar_btn107", "teamandtactic_btn107",
      "trainingcamp_btn107", "sellandbuyplayers_btn107", "stadium_btn107", "instructions_btn107"}},
    {kFaqAnswer9Screen, kNoOwnButton, NavExtra::None, kPlayoffWord,
     {"home_btn108", "playcup_btn108", "playdollar_btn108", "teamandtactic_btn108",
      "trainingcamp_btn108", "sellandbuyplayers_btn108", "stadium_btn108", "instructions_btn108"}},
    {kPlayDollarScreen, kNavPlaydollar, NavExtra::None, kPlayoffWord,
     {"home_btn8", "playcup_btn8", "playdollar_btn8", "teamandtactic_btn8",
      "trainingcamp_btn8", "sellandbuyplayers_btn8", "stadium_btn8", "instructions_btn8"}},
    {kPlayCupScreen, kNavPlaycup, NavExtra::None, kPlayoffWord,
     {"home_btn9", "playcup_btn9", "playdollar_btn9", "teamandtactic_btn9",
      "trainingcamp_btn9", "sellandbuyplayers_btn9", "stadium_btn9", "instructions_btn9"}},
    {kResultScreen, kNoOwnButton, NavExtra::StopDollarBill, kPlayoffWord,
     {"home_btn13", "playcup_btn13", "playdollar_btn13", "teamandtactic_btn13",
      "trainingcamp_btn13", "sellandbuyplayers_btn13", "stadium_btn13", "instructions_btn13"}},
}};
// clang-format on

constexpr std::array<const char *, kNavCount> kNavTargetWords = {
    "home", "playcup", "playdollar", "teamandtactic", "trainingcamp", "sellandbuyplayers", "stadium", "instructions"};

// Every button of a row begins with its position's target word and "_btn".
constexpr bool followsTheBarPattern(const char *name, const char *word) {
    // A name shorter than the word fails at its terminating zero, so the loop never reads past its
    // end. What follows "_btn" is free: "home_btn1Line2" passes for the word "home" with "1Line2"
    // left over.
    while (*word != '\0')
        if (*name++ != *word++)
            return false;
    for (const char *part = "_btn"; *part != '\0';)
        if (*name++ != *part++)
            return false;
    return true;
}
// Position matters as well as spelling. With "playcup_btn4" and "playdollar_btn4" swapped in a
// row, the check fails, since the press handler picks its target by index and not by name. The
// endings are not compared, so keeping names distinct between rows is up to whoever edits the
// table.
constexpr bool everyButtonFollowsTheBarPattern() {
    for (const NavBarRow &row : kNavBars)
        for (std::size_t t = 0; t < kNavCount; ++t)
            if (!followsTheBarPattern(row.buttons[t], kNavTargetWords[t]))
                return false;
    return true;
}
// Stops the build on a misnamed or misplaced button. It also guarantees that navHandlerOf finds
// "_btn" in every name taken from the table.
static_assert(everyButtonFollowsTheBarPattern());

// In NavTarget order, like the target words. No compile-time check ties these labels to their
// positions, so both lists must be changed together.
const std::array<const char *, kNavCount> kNavLabels = {"Home",          "Play cup",   "Play $$$", "Team & tactic",
                                                        "Training camp", "Buy & sell", "Stadium",  "Instructions"};

// The handler of one bar button.
void navigate(GameShell &shell, const NavBarRow &row, int target, const NavHooks &hooks) {
    // An empty std::function tests as false, so a row without a guard goes straight on. A refusal
    // ends the press before the cup lock can show its message.
    if (hooks.guard && !hooks.guard(shell))
        return;
    // Only the play-dollar position is subject to the lock; the other seven remain usable during a
    // cup run. The test must come before beforeLeave, because a refused press keeps the player on
    // this screen, and its arena picture or bill has to stay.
    if (target == kNavPlaydollar && !cupLockAllows(shell, row.cupWord))
        return;
    if (hooks.beforeLeave)
        hooks.beforeLeave(shell);
    // The target is entered by its label, so the position's word must match a label the shell
    // knows. For target 2 that is "playdollar", whatever ending the button's own name has.
    shell.enter(kNavTargetWords[static_cast<std::size_t>(target)]);
}

// The match is exact in both directions: a missing hook throws, and so does one the row doesn't
// ask for. A StopDollarBill row, for example, needs beforeLeave set and guard empty, while a row
// with NavExtra::None accepts neither. A mistake in a screen's entry routine thus shows when the
// bar is bound and not at some later press.
void checkHooks(const NavBarRow &row, const NavHooks &hooks) {
    bool guardWanted = row.extra == NavExtra::LineupGuard;
    bool leaveWanted = row.extra == NavExtra::RemoveArenaPicture || row.extra == NavExtra::StopDollarBill;
    if (static_cast<bool>(hooks.guard) != guardWanted || static_cast<bool>(hooks.beforeLeave) != leaveWanted)
        throw std::logic_error("screen " + std::to_string(row.screen) + ": the bar's hooks are not its row's");
}

} // namespace

const std::array<const char *, kNavCount> &navTargetWords() { return kNavTargetWords; }

const std::array<NavBarRow, 30> &navBars() { return kNavBars; }

// The pointer leads into the static table, so it stays valid for the whole run and the bound
// handlers can keep it. If two rows had the same screen number, the first would win.
const NavBarRow *navBarOf(int screen) {
    for (const NavBarRow &row : kNavBars)
        if (row.screen == screen)
            return &row;
    return nullptr;
}

// For "playdollar_btn42", "_btn" is found at index 10 and its four characters are removed, which
// leaves "playdollar42". The name must contain "_btn": otherwise find returns npos and erase
// throws std::out_of_range.
std::string navHandlerOf(const char *button) {
    std::string name = button;
    name.erase(name.find("_btn"), 4);
    return name;
}

// Locks only while CupEriGang is exactly 1; any other value lets the press through without a
// message. The caller needs to do no more than stop on false, since the message has been shown by
// then.
bool cupLockAllows(GameShell &shell, const char *cupWord) {
    const CupState &cup = shell.state.cup;
    if (cup.CupEriGang != 1)
        return true;
    // The text ends without a space because each piece that may follow brings its own leading one.
    // With the club name left out, it reads "Your next match is in the playoff " followed by
    // whatCupFinal.
    std::string text = "Sorry, but your team has neither time or energy to play $$$ matches when playing for "
                       "the cup trophy. Your next match is";
    // After a won round the next opponent is not drawn until the Play-cup
    // screen opens again: name no club rather than the one just beaten.
    if (cup.playCupUpdate == 1)
        text += " against " + shell.state.opponent.clubNameopp;
    text += cupWord + cup.whatCupFinal;
    shell.showMessage(text);
    return false;
}

void bindNavBar(GameShell &shell, int screen, NavHooks hooks) {
    const NavBarRow *row = navBarOf(screen);
    if (row == nullptr)
        throw std::logic_error("screen " + std::to_string(screen) + " carries no Navigation bar");
    // Checked before the first bind, so a mismatch throws without leaving a half-bound bar behind.
    checkHooks(*row, hooks);
    for (int t = 0; t < kNavCount; ++t) {
        // A row with kNoOwnButton holds -1, which t never equals, so all eight buttons are bound
        // there. That is why an answer page can lead back to the Instructions screen it belongs
        // to.
        if (t == row->own)
            continue;
        const char *button = row->buttons[static_cast<std::size_t>(t)];
        // The handler outlives this call, so it holds its own copy of the hooks and a pointer into
        // the static table. The shell is captured by reference and must still exist whenever a
        // button is pressed.
        shell.bind(button, navHandlerOf(button), [&shell, row, t, hooks] { navigate(shell, *row, t, hooks); });
    }
}

void addNavBarControls(platform::ScreenLayout &layout, const NavBarRow &row) {
    // Placed before the buttons so that it lies under them. Its width of 142 ends two short of
    // kContentLeft, which keeps the bar clear of the content area.
    layout::addPanel(layout, "navColumn", 0, 0, 142, platform::kCanvasHeight, "nav_column");
    for (int t = 0; t < kNavCount; ++t) {
        std::size_t i = static_cast<std::size_t>(t);
        // Steps of 58 with a height of 52 leave a gap of 6: the first button spans 8 to 60 and the
        // last, at t = 7, spans 414 to 466. The own button is placed too, but with the "current"
        // art; where own is -1, no button gets it. The font size is set through the returned
        // reference at once, before the next button is added.
        layout::addButton(layout, row.buttons[i], 6, 8 + t * 58, 128, 52, kNavLabels[i],
                          t == row.own ? "nav_button_current" : "nav_button")
            .fontSize = 15;
    }
}

} // namespace rinkside
