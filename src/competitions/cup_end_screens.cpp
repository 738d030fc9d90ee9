// The two ends of a cup run, the Cup trophy and Game over, and the Restart
// step between the trophy and New game.
#include "competitions/competitions.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/screen_numbers.h"

namespace rinkside {

namespace {

const char *const kTrophyMessage = "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect "
                                   "as a manager. Congratulation champ!";
const char *const kGameOverMessage = "I can`t believe you lost! Better luck next time.";

// The cup judgment runs nulstilVariablerne before it enters either end screen, so the goal
// counters and club names shown here have to survive that reset.
void showFinalScore(GameShell &shell) {
    const GameState &s = shell.state;
    shell.writeNumber("scorecounterAdisplay", s.match.scorecounterA);
    shell.writeNumber("scorecounterBdisplay", s.match.scorecounterB);
    shell.writeField("clubNameDisplay", s.club.clubName);
    shell.writeField("clubNameoppDisplay", s.opponent.clubNameopp);
}

void cupTrophyEntry(GameShell &shell) {
    shell.display.setHandCursor(true);
    shell.scheduler.stopTimer(shell.state.timers.countdownTimer);
    shell.clearMessage();
    // Restart has a screen number of its own, but its entry moves on at once, so one click ends at
    // New game.
    shell.bind("playcup_btn11", "playcup11", [&shell] { shell.enter(kRestartScreen); });
    shell.showMessage(kTrophyMessage);
    showFinalScore(shell);
}

void gameOverEntry(GameShell &shell) {
    shell.display.setHandCursor(true);
    // The old message is cleared before the new one is shown; the other way round would wipe the
    // new text.
    shell.clearMessage();
    shell.bind("playcup_btn12", "playcup12", [&shell] { shell.enter(kNewGameScreen); });
    shell.showMessage(kGameOverMessage);
    showFinalScore(shell);
}

// The Restart step: straight on to New game.
void restartEntry(GameShell &shell) { shell.enter(kNewGameScreen); }

// A big picture in the middle, the score across the top, one button.
platform::ScreenLayout endLayout(int screen, const std::string &title, const std::string &art,
                                 const std::string &button, const std::string &label) {
    using namespace layout;
    using platform::TextAlign;
    platform::ScreenLayout l = frame(screen, title, "bg_rink");
    addScoreBoard(l, 48, 64, 40);
    // The score panel ends at 48 + 64 = 112, the picture runs from 118 to 338 and the button
    // starts at 346. Picture and button are both centred on x = 468.
    addPicture(l, "endPicture", 318, 118, 300, 220, art);
    addButton(l, button, 358, 346, 220, 58, label, "button");
    addMessageLine(l);
    return l;
}

} // namespace

// The button names passed to endLayout must match those the entry routines bind, or the button is
// drawn without its action.
void defineCupEndScreens(GameShell &shell) {
    shell.defineScreen(
        kCupTrophyScreen,
        endLayout(kCupTrophyScreen, "Cup trophy - champions!", "cup_trophy", "playcup_btn11", "Start a new season"),
        cupTrophyEntry);
    // An empty frame is enough, as the entry leaves this screen immediately.
    shell.defineScreen(kRestartScreen, layout::frame(kRestartScreen, ""), restartEntry);
    shell.defineScreen(kGameOverScreen,
                       endLayout(kGameOverScreen, "Game over", "game_over", "playcup_btn12", "New game"),
                       gameOverEntry);
}

} // namespace rinkside
