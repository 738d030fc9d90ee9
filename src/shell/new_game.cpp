// Start-up (screen 1) and New game (screen 2).
#include "shell/build_settings.h"
#include "shell/first_line.h"
#include "shell/game_shell.h"
#include "shell/play_clock.h"
#include "shell/start_roster.h"

namespace rinkside {

namespace {

PlayerEntry rosterEntry(std::size_t index) {
    const RosterPlace &p = startRoster()[index];
    return {p.position, p.name, p.rating};
}

// Start values of every record. Fields that New game leaves alone (most of
// the match state, the fade-out timer, the crowd channels, the bill flag)
// are kept.
void setStartValues(GameState &s) {
    s.club = ClubState{};

    s.goalKeeper = rosterEntry(0);
    static constexpr ZoneTotals kStartTotals[4] = {
        {635, 878, 683, 0}, {625, 825, 610, 0}, {605, 810, 604, 0}, {577, 732, 556, 0}};
    for (std::size_t line = 0; line < 4; ++line) {
        OwnLine &l = s.lines[line];
        for (std::size_t slot = 0; slot < 5; ++slot)
            l.slots[slot] = rosterEntry(1 + line * 5 + slot);
        l.totals = kStartTotals[line];
        l.totals.total = l.totals.defense + l.totals.midfield + l.totals.attack;
        l.farve = line == 0 ? 1 : 0;
        l.minus = LineFatigue{};
        l.tem = SlotCharges{};
    }
    takeFirstLine(s);

    for (std::size_t place = 0; place < 5; ++place)
        s.bench[place] = rosterEntry(21 + place);
    s.inField = marketEmpty();
    s.outField = marketEmpty();
    s.slotSelection = {};
    s.campBonus = CampBonus{};

    s.arena = Arena{};
    s.arena.forSale = {{
        {"Arctic", 5000, 3000, 1},
        {"Halle", 10000, 6000, 2},
        {"Bugsville", 13000, 9000, 3},
        {"Polar", 15000, 12000, 4},
        {"Madison", 20000, 15000, 5},
    }};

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
    shell.platform.advertSetKey(build::kAdvertPublisherKey);
    shell.platform.advertPreload();
    shell.platform.advertShow();
    shell.enter(2);
}

void newGame(GameShell &shell) {
    setStartValues(shell.state);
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
    shell.defineScreen(1, bareLayout(), startUp);
    shell.defineScreen(2, bareLayout(), newGame);
}

} // namespace rinkside
