// The Important instructions screen, the Instructions screen with its nine
// questions, and the nine answer pages.
#include "shell/instructions.h"

#include "shell/build_settings.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"

namespace rinkside {

namespace {

// The amounts and round counts are plain words, not read from the game's rules, so a change to
// those rules has to be made here by hand too.
const char *const kImportantText =
    "Welcome, manager! You run Zd. Grollers: four lines of five skaters, one goalkeeper they all share, "
    "a bench of five and 5000 $$$.\n\n"
    "Earn money with Play $$$: bet 100 to 1000 on a match against a league club. Win and you get your "
    "stake times the odds; lose and the stake is gone. Or go for the cup: four knock-out rounds, and one "
    "lost match ends the game.\n\n"
    "Every match runs live. Tap a line button at any time to send that line on the ice; tired lines lose "
    "strength. Between matches set up your lines, buy a training camp, trade players and arenas.";

// Each row holds the button, its handler name, the answer's screen, the question and the answer.
// The order sets both the button's place on the Instructions screen and the page number in the
// answer's title. Button names must differ from row to row, since bindings are kept by button
// name. Routines and handlers keep references to these rows, so the table has to live as long as
// the program. Figures in the answers are fixed text and do not follow the rules they describe.
const std::array<FaqEntry, 9> kFaq = {{
    {"howDoIWinETC_btn", "howDoIWinETC", kFaqAnswer1Screen, "How do I win the game?",
     "Win the cup! Open Play cup to start a cup run: the 1/8 Final, the 1/4 Final, the 1/2 Final and the "
     "Final. Win all four and the cup trophy is yours. Lose a single cup match and the game is over.\n\n"
     "A draw is no loss: you meet the same club again in a rematch. Both a won cup and a lost cup start a "
     "new game with 5000 $$$."},
    {"howDoIUpgradeETC_btn", "howDoIUpgradeETC", kFaqAnswer2Screen, "How do I upgrade my team?",
     "Money buys strength. Training camp: one camp per match, its bonus adds to every line for the next "
     "match only. Buy & sell: three players are offered, on your first visit and again after each match; a "
     "better arena brings better players (and dearer ones). Stadium: buy an arena while you own the small Kettler "
     "rink, or sell it back "
     "for a fixed price."},
    {"howDoIBetETC_btn", "howDoIBetETC", kFaqAnswer3Screen, "How do I bet on a match?",
     "Open Play $$$. Four league clubs are offered with their line values and odds. The odds rise with a "
     "club's midfield sum, its four midfield values added up: 2 below 2500, then 3, 4, 6, 8, 10 and 14 for "
     "each further 500, and 20 at 5500 or more. Set your stake with the arrows in steps of 100 (from 100 to "
     "1000, and no more than you own), then tap Play them on the club you want to play.\n\n"
     "Win: you get stake times odds. Draw: nothing changes. Loss: the stake is taken."},
    {"WhatIsDefenseTotalETC_btn", "WhatIsDefenseTotalETC", kFaqAnswer4Screen,
     "What is Defense Total, Midfield Total and Attack Total?",
     "The strength of a line in each zone. Defense Total: goalkeeper and both defenders. Midfield Total: both "
     "defenders and both wings. Attack Total: both wings and the center.\n\n"
     "Each zone adds up the players' ratings plus any training-camp bonus. A player out of his position "
     "(a wing in the center, an empty slot) costs 25 in every zone his slot counts in."},
    {"howComeMyDefenseTotalETC_btn", "howComeMyDefenseTotalETC", kFaqAnswer5Screen,
     "How come my Defense Total drops during a match?",
     "Fatigue. While a line is on the ice it tires at every phase of play, and the tiredness adds up: its "
     "Defense, Midfield and Attack Totals fall further each time. The opponent's lines tire the same way.\n\n"
     "Send a fresh line on with the line buttons. After the match every line is rested again."},
    {"canIPlayDollarETC_btn", "canIPlayDollarETC", kFaqAnswer6Screen, "Can I play dollar matches during the cup?",
     "No. Once you have opened Play cup your team is busy with the cup: Play $$$ stays closed until you win "
     "the Final or lose a cup match. Both end the game, so make your money with bets before you enter the "
     "cup."},
    {"whatToConsiderETC_btn", "whatToConsiderETC", kFaqAnswer7Screen, "What to consider before a match?",
     "Look at the opponent's lines: possession goes by the midfield difference, and shots by your attack "
     "against their defense. The opponent always sends its strongest line first.\n\n"
     "Put your best players in their own positions, buy a camp before a big match, and never bet more than "
     "you can afford to lose."},
    {"howDoIswitchETC_btn", "howDoIswitchETC", kFaqAnswer8Screen, "How do I switch players between lines?",
     "Open Team & tactic. The slot buttons work on the line on show: tap one player, then another, and the "
     "two swap places; tap a chosen player once more to take him out to the Out-field.\n\n"
     "Players move between lines through the Out-field, the bench and the In-field: Bench sends the "
     "Out-field player to the bench; on the other line's page tap him on the bench to put him in the "
     "In-field, and Put in moves him into the first empty slot of that line.\n\n"
     "You can only leave a page when the In-field and the Out-field are empty."},
    {"whyAmIGameOver_btn", "whyAmIGameOver", kFaqAnswer9Screen, "Why am I game over?",
     "You lost a cup match. The cup is knock-out: one defeat and the run, and the game, are over. Tap the "
     "button on the Game over screen to start a new game from the beginning, with 5000 $$$ and the "
     "starting squad."},
}};

// The text box ends at y 336, inside the panel that ends at 344, and the video button starts at
// 350. A longer text needs these heights checked together.
platform::ScreenLayout importantLayout() {
    using namespace layout;
    platform::ScreenLayout l = frame(kImportantInstructionsScreen, "Important instructions", "bg_boards");
    addPanel(l, "text", 144, 44, 648, 300);
    addText(l, "important", 156, 52, 624, 284, kImportantText, 15, true);
    addButton(l, "instructionVideo_btn", 470, 350, 322, 58, "Watch the instruction video", "clip_video");
    addMessageLine(l);
    return l;
}

// Makes one button per row of kFaq, filling the left column from top to bottom before the right
// one. Five go left and four right.
platform::ScreenLayout instructionsLayout() {
    using namespace layout;
    platform::ScreenLayout l = frame(kInstructionsScreen, "Instructions - questions and answers", "bg_boards");
    for (std::size_t i = 0; i < kFaq.size(); ++i) {
        // Question 8 has i = 7, so column 1 and row 2, which puts it at x 472 and y 192. A tenth
        // question would still fit the grid, in the last place on the right; an eleventh would
        // start a third column at x 800.
        int column = static_cast<int>(i) / 5;
        int row = static_cast<int>(i) % 5;
        // Taken by reference, so the font size and wrapping set below reach the button in the
        // layout and not a copy.
        auto &b = addButton(l, kFaq[i].button, 144 + column * 328, 48 + row * 72, 320, 64, kFaq[i].question,
                            "question_button");
        b.fontSize = 15;
        b.wrap = true;
    }
    addMessageLine(l);
    return l;
}

// The answer page of question `page` (1 to 9).
platform::ScreenLayout faqLayout(const FaqEntry &e, int page) {
    using namespace layout;
    // All nine pages share this layout and differ only in number, question and answer. The
    // question's box ends at y 104 and the answer's starts at 110, so a question that wraps has 52
    // pixels of height to stay within.
    platform::ScreenLayout l = frame(e.screen, "Question " + std::to_string(page), "bg_boards");
    addPanel(l, "answer", 144, 44, 648, 364);
    addText(l, "question", 156, 52, 624, 52, e.question, 19, true);
    addText(l, "answer", 156, 110, 624, 290, e.answer, 16, true);
    addMessageLine(l);
    return l;
}

// The address is opened only when the button is pressed, not on entry. The text itself is already
// in the layout, so nothing is written here.
void importantEntry(GameShell &shell) {
    bindNavBar(shell, kImportantInstructionsScreen);
    shell.bind("instructionVideo_btn", "instructionVideo",
               [&shell] { shell.platform.openUrl(build::kInstructionVideoUrl); });
}

// Connects each question button to its answer page. Later visits run the same loop again, and bind
// drops the repeats.
void instructionsEntry(GameShell &shell) {
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, kInstructionsScreen);
    // The reference is to a row of kFaq, not to a loop copy, so the handler can still use it long
    // after this routine has returned.
    for (const FaqEntry &e : kFaq)
        shell.bind(e.button, e.handler, [&shell, &e] { shell.enter(e.screen); });
}

// Serves all nine answer pages. The question and answer are in the layout already, so only the
// message line and the navigation bar are left to set up, and e supplies the screen number.
void faqEntry(GameShell &shell, const FaqEntry &e) {
    shell.clearMessage();
    bindNavBar(shell, e.screen);
}

} // namespace

// Hands out the table itself, not a copy, so callers see the same texts and order as the screens.
const std::array<FaqEntry, 9> &faqEntries() { return kFaq; }
const char *importantInstructionsText() { return kImportantText; }

// Lays out and registers all eleven screens at once, while the shell is being made; the shell's
// constructor throws if one of them is left out.
void defineInstructionScreens(GameShell &shell) {
    shell.defineScreen(kImportantInstructionsScreen, importantLayout(), importantEntry);
    shell.defineScreen(kInstructionsScreen, instructionsLayout(), instructionsEntry);
    for (std::size_t i = 0; i < kFaq.size(); ++i) {
        const FaqEntry &e = kFaq[i];
        // Pages count from 1, so row 0 becomes "Question 1". The lambda ties its row to faqEntry,
        // because an entry routine is given only the shell; it refers to the row in kFaq, which
        // outlasts this loop.
        shell.defineScreen(e.screen, faqLayout(e, static_cast<int>(i) + 1), [&e](GameShell &s) { faqEntry(s, e); });
    }
}

} // namespace rinkside
