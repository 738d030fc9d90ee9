// Start-up (screen 1) and New game (screen 2).
#include "shell/new_game.h"

#include "shell/first_line.h"
#include "shell/game_shell.h"
#include "shell/play_clock.h"
#include "shell/screen_numbers.h"
#include "shell/start_roster.h"

namespace rinkside {

namespace {

PlayerEntry rosterEntry(std::size_t index) {
    const RosterPlace &p = startRoster()[index];
    return {p.position, p.name, p.rating};
}

// Every record New game starts goes back to its defaults, the start values
// of records.h; the players come from the start roster, line 1 goes on the
// ice. Fields that New game leaves alone (most of the match state, the
// fade-out timer, the crowd channels, the bill flag) are kept.
void setStartValues(GameState &s) {
    s.club = ClubState{};

    s.goalKeeper = rosterEntry(0);
    for (std::size_t line = 0; line < 4; ++line) {
        OwnLine &l = s.lines[line];
        l = OwnLine{};
        for (std::size_t slot = 0; slot < 5; ++slot)
            l.slots[slot] = rosterEntry(1 + line * 5 + slot);
        l.farve = line == 0 ? 1 : 0;
    }

    for (std::size_t place = 0; place < 5; ++place)
        s.bench[place] = rosterEntry(21 + place);
    s.inField = marketEmpty();
    s.outField = marketEmpty();
    s.slotSelection = {};
    s.campBonus = CampBonus{};

    s.arena = Arena{};

    s.opponent = Opponent{};
    s.match.playerAM = DrawBand{};
    s.match.playerBM = DrawBand{};
    s.match.playerAA = DrawBand{};
    s.match.playerAF = DrawBand{};

    s.playDollar = {};
    s.PlayDollarUpdate = 0;
    s.bet = Bet{};
    s.bet.wonBet = s.bet.betMoney * s.bet.odds;
    s.cup = CupState{};
    s.result.resultComment.clear();
    s.camps = TrainingCamps{};
    s.market = TransferMarket{};
    s.sale = SaleList{};
}

void startUp(GameShell &shell) {
    shell.platform.advertSetKey(shell.advertPublisherKey);
    shell.platform.advertPreload();
    shell.platform.advertShow();
    shell.enter(kNewGameScreen);
}

void newGame(GameShell &shell) {
    setStartValues(shell.state);
    // The zone totals of the start lines are what the line-strength rules
    // give the start roster (line 1: 635, 878, 683).
    shell.recomputeAllLines();
    takeFirstLine(shell.state);
    GameTimers &t = shell.state.timers;
    // Exactly one Play clock from here on.
    shell.scheduler.releaseTimer(t.countdownTimer);
    t.countdownTimer = shell.scheduler.createTimer(1000, 0, [&shell] { updateTime(shell); });
    shell.scheduler.startTimer(t.countdownTimer);
    t.startTime = shell.nowMs();
    shell.enter("home");
}

platform::ScreenLayout bareLayout() {
    platform::ScreenLayout l;
    l.background = "bg_rink";
    l.controls.push_back(playClockField());
    return l;
}

} // namespace

void defineStartScreens(GameShell &shell) {
    shell.defineScreen(kStartUpScreen, bareLayout(), startUp);
    shell.defineScreen(kNewGameScreen, bareLayout(), newGame);
}

} // namespace rinkside
