// Play-dollar betting: the stake tests at the edges, the odds by midfield
// sum, and the bounds of the drawn offers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside {
namespace {

// Each test drives a headless session through the shell: it fixes or queues the random draws,
// enters "playdollar", and then reads the offers or presses a button. The offers are drawn on
// entry, so any queued draw has to be in place before that call. Outcomes are read back from the
// bet and club state, the message line, the screen number or the display text. The stake tests go
// through one small fixture that turns a press into a single string, while the odds and bounds
// tests build their own sessions to control the draws.
const char *const kAfford = "You can`t afford to bet this much money.";
const char *const kMaximum = "Sorry, but 1000 is the maximum bet allowed.";
const char *const kMinimum = "You have to bet atleast 100 of your game money.";
const char *const kPlaced = "bet placed";

// Holds one started session with all draws fixed at 0.5, so the offers are the same on every entry
// and only money and stake vary.
struct Board {
    scenario::Session session;
    GameShell &shell() { return session.shell(); }
    Board() {
        session.platform().setRandomConstant(0.5);
        session.startIfNeeded();
        shell().enter("playdollar");
    }
    // What one press did: the new stake, a message, or the bet placed.
    std::string press(double money, double stake, const std::string &button) {
        // Entering again brings the shell back from wherever an earlier press led. Money and stake
        // are set after it, so nothing that entry does can replace them.
        shell().enter("playdollar");
        shell().state.club.gameMoney = money;
        shell().state.bet.betMoney = stake;
        shell().press(button);
        // A placed bet enters Match start, which goes on to the Chance phase.
        if (shell().screen() >= 195)
            return kPlaced;
        // A moved stake is the only sign that an arrow press was accepted. If it stayed the same,
        // the press was refused and the message line holds the answer.
        if (shell().state.bet.betMoney != stake)
            return formatNumber(shell().state.bet.betMoney);
        return shell().state.club.dyntxterror;
    }
};

TEST(Betting, StakeTable) {
    // Up and club test the stake as it stands, not the next one. With 1000 and a stake of 1000, up
    // still gives 1100, and with no money at all up from 0 gives 100. Where two limits are broken,
    // as with money 1000 and stake 1100, the money message wins over the maximum.
    struct Row {
        double money, stake;
        std::string up, down, club;
    } rows[] = {
        {0, 0, "100", kMinimum, kMinimum},    {0, 100, kAfford, "0", kAfford},
        {0, 1000, kAfford, "900", kAfford},   {0, 1100, kAfford, "1000", kAfford},
        {250, 0, "100", kMinimum, kMinimum},  {250, 100, "200", "0", kPlaced},
        {250, 1000, kAfford, "900", kAfford}, {250, 1100, kAfford, "1000", kAfford},
        {1000, 0, "100", kMinimum, kMinimum}, {1000, 100, "200", "0", kPlaced},
        {1000, 1000, "1100", "900", kPlaced}, {1000, 1100, kAfford, "1000", kAfford},
        {5000, 0, "100", kMinimum, kMinimum}, {5000, 100, "200", "0", kPlaced},
        {5000, 1000, "1100", "900", kPlaced}, {5000, 1100, kMaximum, "1000", kMaximum},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE("money " + formatNumber(r.money) + ", stake " + formatNumber(r.stake));
        // One board serves all three presses of a row, because press() sets money and stake afresh
        // each time.
        Board b;
        EXPECT_EQ(b.press(r.money, r.stake, "playDollarPilOp_btn"), r.up);
        EXPECT_EQ(b.press(r.money, r.stake, "playDollarPilNed_btn"), r.down);
        EXPECT_EQ(b.press(r.money, r.stake, "playDollarTxt3_btn"), r.club);
    }
}

// The values 7 and 77 are markers that no refused press may overwrite. They are set before press()
// enters the screen, so entry has to leave them alone too. Money staying at 50 shows that no stake
// was taken off.
TEST(Betting, RefusedClubPressLeavesOpponentAndBetAlone) {
    Board b;
    GameState &s = b.shell().state;
    s.opponent.clubNameopp = "before";
    s.bet.odds = 7;
    s.bet.wonBet = 77;
    EXPECT_EQ(b.press(50, 100, "playDollarTxt1_btn"), kAfford);
    EXPECT_EQ(s.opponent.clubNameopp, "before");
    EXPECT_EQ(s.bet.odds, 7);
    EXPECT_EQ(s.bet.wonBet, 77);
    EXPECT_EQ(s.club.gameMoney, 50);
}

// The draw that gives `value` within lo..hi.
double drawFor(double value, double lo, double hi) { return (value - lo + 0.5) / (hi - lo + 1); }

// The cases come in pairs around each threshold, such as 2499 for odds 2 and 2500 for odds 3. The
// ends are the smallest and largest sums four lines can make: 4 x 150 = 600 and 4 x 1600 = 6400.
TEST(Betting, OddsFollowTheMidfieldSum) {
    struct Case {
        double sum, odds;
    } cases[] = {{2499, 2}, {2500, 3},  {2999, 3},  {3000, 4},  {3499, 4},  {3500, 6},  {3999, 6},  {4000, 8},
                 {4499, 8}, {4500, 10}, {4999, 10}, {5000, 14}, {5499, 14}, {5500, 20}, {6400, 20}, {600, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE("midfield sum " + formatNumber(c.sum));
        scenario::Session session;
        session.startIfNeeded();
        auto &p = session.platform();
        // Offers 1 to 3 at their lowest; offer 4 carries the sum.
        for (int offer = 1; offer <= 3; ++offer)
            for (int d = 0; d < 13; ++d)
                p.queueRandom(0);
        // Each offer takes 13 draws: this one first, then three zones for each of four lines.
        p.queueRandom(0);
        // The last line takes what rounding down leaves over: 2499 gives 624, 624, 624 and 627.
        double base = std::floor(c.sum / 4);
        double mids[4] = {base, base, base, c.sum - 3 * base};
        for (double mid : mids) {
            p.queueRandom(0);
            // Only the middle draw of each three is the midfield. For 624 it is (624 - 150 + 0.5)
            // / 1451, about 0.327. The half aims at the middle of that value's step, so a rounding
            // error can't tip it into a neighbour.
            p.queueRandom(drawFor(mid, 150, 1600));
            p.queueRandom(0);
        }
        session.shell().enter("playdollar");
        const PlayDollarOffer &o = session.shell().state.playDollar[3];
        // Checked before the odds, because a shift in the draw order would show here first.
        EXPECT_EQ(o.lines[3].midfield, mids[3]);
        EXPECT_EQ(o.oddsTXT, c.odds);
        EXPECT_EQ(session.shell().display.text("odds4TXTDisplay"), formatNumber(c.odds));
        // Four offers of 13 draws make 52, so entry used up exactly what was queued.
        EXPECT_EQ(p.draws(), 52u);
    }
}

TEST(Betting, OffersStayWithinTheirBoundsAndNameFourClubs) {
    // Offer bounds by draw position (line 1 d, m, a, line 2 d, m, a, ...).
    auto bounds = [](int offer, int v) -> std::pair<double, double> {
        if (offer == 1)
            return {150, 1000};
        if (offer == 2)
            return v < 5 ? std::pair{300.0, 900.0} : v < 9 ? std::pair{150.0, 1300.0} : std::pair{250.0, 1100.0};
        if (offer == 3)
            return {150, 1300};
        return {150, 1600};
    };
    // The same draw is used throughout a round. Zero gives the lower ends, and a draw just under
    // one would expose an upper end that is one too high.
    for (double r : {0.0, 0.123, 0.5, 0.77, 0.9999999}) {
        SCOPED_TRACE(r);
        scenario::Session session;
        session.platform().setRandomConstant(r);
        session.startIfNeeded();
        session.shell().enter("playdollar");
        std::set<std::string> names;
        for (int offer = 1; offer <= 4; ++offer) {
            const PlayDollarOffer &o = session.shell().state.playDollar[static_cast<std::size_t>(offer - 1)];
            names.insert(o.PlayDollarTXT);
            for (int line = 0; line < 4; ++line) {
                const ZoneTotals &z = o.lines[static_cast<std::size_t>(line)];
                const double vals[3] = {z.defense, z.midfield, z.attack};
                for (int zone = 0; zone < 3; ++zone) {
                    // The second line's attack, for instance, is position 1 x 3 + 2 = 5.
                    auto [lo, hi] = bounds(offer, line * 3 + zone);
                    EXPECT_GE(vals[zone], lo);
                    EXPECT_LE(vals[zone], hi);
                    EXPECT_EQ(vals[zone], std::floor(vals[zone]));
                }
                EXPECT_EQ(z.total, z.defense + z.midfield + z.attack);
            }
        }
        // With equal draws for all offers, four different names show that the offers don't all
        // take the same entry of one list.
        EXPECT_EQ(names.size(), 4u);
    }
}

TEST(Betting, PlayScreensTakeLineOneOnTheIceAndTheSnapshot) {
    for (const char *screen : {"playdollar", "playcup"}) {
        SCOPED_TRACE(screen);
        scenario::Session session;
        session.platform().setRandomConstant(0.5);
        session.startIfNeeded();
        GameState &s = session.shell().state;
        // Three different totals make a swap of zones visible, and the old 1, 2, 3 on the ice must
        // all be replaced.
        s.lines[0].totals = {111, 222, 333, 666};
        s.onIce = {1, 2, 3};
        s.goalKeeper.name = "G. Keeper";
        // A slot named "-" has to reach the snapshot as it is. The keeper takes place 0, so slot 4
        // lands in place 5.
        s.lines[0].slots[4].name = "-";
        session.shell().enter(screen);
        EXPECT_EQ(s.onIce.defenseTotal, 111);
        EXPECT_EQ(s.onIce.midfieldTotal, 222);
        EXPECT_EQ(s.onIce.attackTotal, 333);
        EXPECT_EQ(s.spiller[0], "G. Keeper");
        EXPECT_EQ(s.spiller[1], s.lines[0].slots[0].name);
        EXPECT_EQ(s.spiller[5], "-");
    }
}

} // namespace
} // namespace rinkside
