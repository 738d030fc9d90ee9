// The Result screen: winds the match down, settles a bet (or hands a cup
// match to the cup judgment) and closes the match cycle.
#include <memory>

#include "competitions/comment_pools.h"
#include "competitions/competitions.h"
#include "competitions/dollar_bill.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"

namespace rinkside {

namespace {

void startCrowdFade(GameShell &shell) {
    GameTimers &t = shell.state.timers;
    t.soundFadeOutTimer = shell.scheduler.createTimer(100, 50, [&shell] { soundFadeOut(shell); });
    shell.scheduler.startTimer(t.soundFadeOutTimer);
}

void stopMatchClock(GameShell &shell) {
    GameTimers &t = shell.state.timers;
    shell.scheduler.removeFrameHandler(t.showClock);
    t.showClock = platform::kNoFrameHandler;
}

// Both sides off the ice but line 1, fatigue gone, the opponent given back
// its final fatigue, the club's lines rebuilt from their slots.
void restoreLines(GameShell &shell) {
    GameState &s = shell.state;
    for (std::size_t line = 0; line < 4; ++line)
        s.lines[line].farve = line == 0 ? 1 : 0;
    for (auto &line : s.opponent.lines)
        line.farve = 0;
    for (auto &line : s.opponent.lines) {
        line.totals.defense += line.minus.defense;
        line.totals.midfield += line.minus.midfield;
        line.totals.attack += line.minus.attack;
    }
    for (auto &line : s.opponent.lines)
        line.minus = LineFatigue{};
    for (auto &line : s.lines)
        line.minus = LineFatigue{};
    shell.recomputeAllLines();
}

void settleBet(GameShell &shell) {
    GameState &s = shell.state;
    double a = s.match.scorecounterA;
    double b = s.match.scorecounterB;
    CommentPool pool = CommentPool::BetDraw;
    if (a > b) {
        s.club.gameMoney += s.bet.wonBet;
        s.club.performanceMood += 1;
        shell.showMessage("Congratulations, you won " + formatNumber(s.bet.wonBet) +
                          " dollars and have increased your money to " + formatNumber(s.club.gameMoney) +
                          " $$$ in total.");
        pool = CommentPool::BetWon;
    } else if (a == b) {
        shell.showMessage("You didn`t win or lose any money this time.");
    } else {
        s.club.gameMoney -= s.bet.betMoney;
        s.club.performanceMood -= 1;
        shell.showMessage("Sorry, you lost " + formatNumber(s.bet.betMoney) +
                          " dollars and have decreased your money to " + formatNumber(s.club.gameMoney) +
                          " $$$ in total.");
        pool = CommentPool::BetLost;
    }
    pickComment(shell, pool);
    shell.writeField("resultCommentDisplay", s.result.resultComment);
    nulstilVariablerne(shell);
}

void resultEntry(GameShell &shell, const std::shared_ptr<DollarBill> &bill) {
    GameState &s = shell.state;
    bool cupMatch = !s.cup.whatCupFinal.empty();
    shell.platform.advertShow();
    startCrowdFade(shell);
    shell.display.setHandCursor(true);
    shell.clearMessage();
    // Leaving stops the bill and takes it and the fire off the display. A
    // refused play-dollar press never gets here, so the bill keeps moving.
    bindNavBar(shell, kResultScreen, {.beforeLeave = [bill](GameShell &s) {
                   bill->unbind(s);
                   bill->remove(s);
               }});
    if (cupMatch)
        bill->remove(shell);
    else
        bill->place(shell);
    s.result.stopBill = 1;
    bill->bind(shell);
    s.camps.whatTrainingCamp.clear();
    stopMatchClock(shell);
    shell.writeNumber("scorecounterAdisplay", s.match.scorecounterA);
    shell.writeNumber("scorecounterBdisplay", s.match.scorecounterB);
    shell.writeField("clubNameDisplay", s.club.clubName);
    shell.writeField("clubNameoppDisplay", s.opponent.clubNameopp);
    restoreLines(shell);
    // When the cup judgment goes on to Game over or the Cup trophy, the
    // bill's handlers stay bound: they only touch this screen's own clips,
    // and the next entry binds them without doubling them.
    if (cupMatch)
        cupDisplaySidenValues(shell);
    else
        settleBet(shell);
}

// The score along the top, the comment below it, and the stage with the
// manager, the two stop clips and the fire along the bottom. The stage and
// the stop clips' pictures show with the bill, after a bet; after a cup
// match the cup's stage stands in their place, and the stop clips keep
// their boxes for the bill's overlap test.
platform::ScreenLayout resultLayout() {
    using namespace layout;
    using platform::TextAlign;
    platform::ScreenLayout l = frame(kResultScreen, "Result");
    addScoreBoard(l, 46, 84, 48);

    addPanel(l, "comment", kContentLeft, 136, 648, 150, "result_comment_board");
    addPicture(l, "quoteMark", 154, 146, 36, 36, "result_quote_mark");
    addField(l, "resultCommentDisplay", 196, 146, 584, 130, 19).wrap = true;

    addPanel(l, "stage", kContentLeft, 292, 648, 116, "result_stage").shownWith = kBillClass;
    addPanel(l, "cup_stage", kContentLeft, 292, 648, 116, "result_cup_stage").hiddenBy = {kBillClass};
    addPicture(l, "stopBill1", 292, 349, 40, 40, "bill_stop_briefcase").shownWith = kBillClass;
    addPicture(l, "stopBill2", 556, 355, 22, 50, "bill_stop_grate").shownWith = kBillClass;
    addPicture(l, "managerWin_mc", 190, 341, 96, 64, "manager_win", 0.0);
    addPicture(l, "managerDraw_mc", 196, 341, 96, 64, "manager_draw", 0.0);
    addPicture(l, "managerLost_mc", 194, 341, 96, 64, "manager_lost", 0.0);
    addMessageLine(l);
    return l;
}

} // namespace

void defineResultScreen(GameShell &shell) {
    auto bill = std::make_shared<DollarBill>();
    shell.defineScreen(kResultScreen, resultLayout(), [bill](GameShell &s) { resultEntry(s, bill); });
}

} // namespace rinkside
