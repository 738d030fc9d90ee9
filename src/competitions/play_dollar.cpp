// The Play-dollar screen: four drawn clubs at fixed odds, the stake arrows
// and placing a bet, which starts the match at once.
#include <cmath>

#include "competitions/club_lists.h"
#include "competitions/competitions.h"
#include "shell/first_line.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"
#include "shell/shared_fields.h"

namespace rinkside {

namespace {

// The amounts in this text are fixed words, repeated in kMaximum, kMinimum and the stepHint
// caption, so a changed limit has to be edited in each of them.
const char *const kNotice = "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to "
                            "play against. The match will start immediately after.";
const char *const kCantAfford = "You can`t afford to bet this much money.";
const char *const kMaximum = "Sorry, but 1000 is the maximum bet allowed.";
const char *const kMinimum = "You have to bet atleast 100 of your game money.";

// Pairs a control's name with the handler name it is bound under. The button string goes to both
// addButton in the layout and bind in the entry routine, so it has to be the same in both.
struct ButtonName {
    const char *button;
    const char *handler;
};

// The four bet offers' cards, index 0 = offer 1.
struct BetOfferNames {
    const char *club; // PlayDollarKTXT
    const char *odds; // oddsKTXT
    ButtonName bet;
};
// One row drives three places: playDollarLayout creates the controls under these names,
// displayDollarsiden writes to them and playDollarEntry binds the buttons. The row's index also
// picks the offer in state.playDollar and the row of kBetOfferLines, so the three must keep the
// same order.
const std::array<BetOfferNames, 4> kBetOffers{{
    {"PlayDollar1TXTDisplay", "odds1TXTDisplay", {"playDollarTxt1_btn", "playDollar1Team"}},
    {"PlayDollar2TXTDisplay", "odds2TXTDisplay", {"playDollarTxt2_btn", "playDollar2Team"}},
    {"PlayDollar3TXTDisplay", "odds3TXTDisplay", {"playDollarTxt3_btn", "playDollar3Team"}},
    {"PlayDollar4TXTDisplay", "odds4TXTDisplay", {"playDollarTxt4_btn", "playDollar4Team"}},
}};

// The line values of each card: [offer][line], index 0 = offer 1, line 1.
// clang-format off
const std::array<std::array<ZoneFields, 4>, 4> kBetOfferLines{{
    {{
        {"Line1defenseTotalClub1TXTDisplay", "Line1neutralTotalClub1TXTDisplay",
         "Line1attackTotalClub1TXTDisplay", "Line1TotalClub1TXTDisplay"},
        {"Line2defenseTotalClub1TXTDisplay", "Line2neutralTotalClub1TXTDisplay",
         "Line2attackTotalClub1TXTDisplay", "Line2TotalClub1TXTDisplay"},
        {"Line3defenseTotalClub1TXTDisplay", "Line3neutralTotalClub1TXTDisplay",
         "Line3attackTotalClub1TXTDisplay", "Line3TotalClub1TXTDisplay"},
        {"Line4defenseTotalClub1TXTDisplay", "Line4neutralTotalClub1TXTDisplay",
         "Line4attackTotalClub1TXTDisplay", "Line4TotalClub1TXTDisplay"},
    }},
    {{
        {"Line1defenseTotalClub2TXTDisplay", "Line1neutralTotalClub2TXTDisplay",
         "Line1attackTotalClub2TXTDisplay", "Line1TotalClub2TXTDisplay"},
        {"Line2defenseTotalClub2TXTDisplay", "Line2neutralTotalClub2TXTDisplay",
         "Line2attackTotalClub2TXTDisplay", "Line2TotalClub2TXTDisplay"},
        {"Line3defenseTotalClub2TXTDisplay", "Line3neutralTotalClub2TXTDisplay",
         "Line3attackTotalClub2TXTDisplay", "Line3TotalClub2TXTDisplay"},
        {"Line4defenseTotalClub2TXTDisplay", "Line4neutralTotalClub2TXTDisplay",
         "Line4attackTotalClub2TXTDisplay", "Line4TotalClub2TXTDisplay"},
    }},
    {{
        {"Line1defenseTotalClub3TXTDisplay", "Line1neutralTotalClub3TXTDisplay",
         "Line1attackTotalClub3TXTDisplay", "Line1TotalClub3TXTDisplay"},
        {"Line2defenseTotalClub3TXTDisplay", "Line2neutralTotalClub3TXTDisplay",
         "Line2attackTotalClub3TXTDisplay", "Line2TotalClub3TXTDisplay"},
        {"Line3defenseTotalClub3TXTDisplay", "Line3neutralTotalClub3TXTDisplay",
         "Line3attackTotalClub3TXTDisplay", "Line3TotalClub3TXTDisplay"},
        {"Line4defenseTotalClub3TXTDisplay", "Line4neutralTotalClub3TXTDisplay",
         "Line4attackTotalClub3TXTDisplay", "Line4TotalClub3TXTDisplay"},
    }},
    {{
        {"Line1defenseTotalClub4TXTDisplay", "Line1neutralTotalClub4TXTDisplay",
         "Line1attackTotalClub4TXTDisplay", "Line1TotalClub4TXTDisplay"},
        {"Line2defenseTotalClub4TXTDisplay", "Line2neutralTotalClub4TXTDisplay",
         "Line2attackTotalClub4TXTDisplay", "Line2TotalClub4TXTDisplay"},
        {"Line3defenseTotalClub4TXTDisplay", "Line3neutralTotalClub4TXTDisplay",
         "Line3attackTotalClub4TXTDisplay", "Line3TotalClub4TXTDisplay"},
        {"Line4defenseTotalClub4TXTDisplay", "Line4neutralTotalClub4TXTDisplay",
         "Line4attackTotalClub4TXTDisplay", "Line4TotalClub4TXTDisplay"},
    }},
}};
// clang-format on

struct Bounds {
    // Both ends can be drawn: playDollarTXTFunk adds 1 to the span for that reason.
    double lo;
    double hi;
};

// Bounds of each offer's twelve values, in draw order (line 1 defense,
// midfield, attack, then lines 2, 3 and 4).
Bounds boundsOf(int offer, int value) {
    // The offer counts from 1, the value from 0 to 11 across the whole card, so value / 3 is the
    // line index and value % 3 the zone.
    switch (offer) {
    case 1:
        return {150, 1000};
    case 2:
        if (value < 5)
            return {300, 900};
        if (value < 9)
            return {150, 1300};
        return {250, 1100};
    case 3:
        return {150, 1300};
    default:
        // Offer 4 has the widest range. Its midfield sum can reach 4 * 1600 = 6400, while offer 3
        // stops at 5200, so it is the one card that can get the odds of 20.
        return {150, 1600};
    }
}

// Takes the first row whose limit lies above the sum, so the rows must stay in rising order. The
// test is strict: 2499 gives 2, but 2500 moves on to the next row and gives 3.
double oddsFor(double midfieldSum) {
    static const struct {
        double below;
        double odds;
    } table[] = {{2500, 2}, {3000, 3}, {3500, 4}, {4000, 6}, {4500, 8}, {5000, 10}, {5500, 14}};
    for (const auto &row : table)
        if (midfieldSum < row.below)
            return row.odds;
    // Reached from a sum of 5500 upwards.
    return 20;
}

// oddsK
void odds(GameShell &shell, int k) {
    // Offers are numbered from 1 here and stored from 0; k = 0 would wrap to a huge index.
    PlayDollarOffer &o = shell.state.playDollar[static_cast<std::size_t>(k - 1)];
    double sum = 0;
    // Midfield alone sets the price, defense and attack have no part in it. Midfields of 700, 650,
    // 800 and 600 add up to 2750, which pays 3.
    for (const auto &line : o.lines)
        sum += line.midfield;
    o.oddsTXT = oddsFor(sum);
}

// displayDollarsiden
void displayDollarsiden(GameShell &shell) {
    // Only copies stored values to the fields and draws nothing at random, so it can run after
    // each change of the stake without altering the offers.
    const GameState &s = shell.state;
    shell.writeNumber("betMoneyDisplay", s.bet.betMoney);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    for (std::size_t k = 0; k < kBetOffers.size(); ++k) {
        const PlayDollarOffer &o = s.playDollar[k];
        shell.writeField(kBetOffers[k].club, o.PlayDollarTXT);
        for (std::size_t line = 0; line < o.lines.size(); ++line)
            writeZones(shell, kBetOfferLines[k][line], o.lines[line]);
        shell.writeNumber(kBetOffers[k].odds, o.oddsTXT);
    }
}

// PlayDollarTXT1Funk to PlayDollarTXT4Funk
void playDollarTXTFunk(GameShell &shell, int k) {
    // Fills one offer in a fixed order: club, twelve zone values, totals, then the odds, which
    // need the finished midfields. The last step refreshes all four cards, not just this one.
    PlayDollarOffer &o = shell.state.playDollar[static_cast<std::size_t>(k - 1)];
    // With random() from 0 up to but not including 1, this gives a whole number from 1 to 20.
    int entry = static_cast<int>(std::floor(shell.random() * 20)) + 1;
    o.PlayDollarTXT = betClubEntry(k, entry);
    // Runs on across the four lines and is not reset per line, because boundsOf tells the lines
    // apart by it.
    int value = 0;
    for (auto &line : o.lines) {
        double *zones[3] = {&line.defense, &line.midfield, &line.attack};
        for (double *z : zones) {
            // The bounds belong to the position in the draw, so the zones must be visited as
            // defense, midfield, attack. For 150 to 1000 the span is 851: a random 0.5 gives
            // floor(425.5) + 150 = 575.
            Bounds b = boundsOf(k, value++);
            *z = std::floor(shell.random() * (b.hi - b.lo + 1)) + b.lo;
        }
        line.total = line.defense + line.midfield + line.attack;
    }
    odds(shell, k);
    displayDollarsiden(shell);
}

// The three stake tests, in their order; true when one refused.
bool affordRefuses(GameShell &shell) {
    // A stake equal to the money passes; only a larger one is refused.
    if (shell.state.bet.betMoney > shell.state.club.gameMoney) {
        shell.showMessage(kCantAfford);
        return true;
    }
    return false;
}
bool maximumRefuses(GameShell &shell) {
    // A stake of exactly 1000 passes.
    if (shell.state.bet.betMoney > 1000) {
        shell.showMessage(kMaximum);
        return true;
    }
    return false;
}
bool minimumRefuses(GameShell &shell) {
    if (shell.state.bet.betMoney < 99) {
        shell.showMessage(kMinimum);
        return true;
    }
    return false;
}

void betUpFunk(GameShell &shell) {
    // The || stops at the first refusal, so one message is shown and the stake stays as it was.
    if (affordRefuses(shell) || maximumRefuses(shell))
        return;
    shell.state.bet.betMoney += 100;
    displayDollarsiden(shell);
}

void betDownFunk(GameShell &shell) {
    if (minimumRefuses(shell))
        return;
    shell.state.bet.betMoney -= 100;
    displayDollarsiden(shell);
}

// playDollar1Team to playDollar4Team
void playDollarTeam(GameShell &shell, int k) {
    // Money is tested first: a stake of 1200 with 500 in hand gets the can't-afford text, not the
    // maximum one. Nothing of the opponent or the bet has been written when a test refuses.
    if (affordRefuses(shell) || maximumRefuses(shell) || minimumRefuses(shell))
        return;
    GameState &s = shell.state;
    const PlayDollarOffer &o = s.playDollar[static_cast<std::size_t>(k - 1)];
    // The offer is copied into the opponent, so the match works on its own figures and the card
    // keeps the drawn ones.
    s.opponent.clubNameopp = o.PlayDollarTXT;
    s.opponent.defenseTotalopp = o.lines[0].defense;
    s.opponent.midfieldTotalopp = o.lines[0].midfield;
    s.opponent.attackTotalopp = o.lines[0].attack;
    for (std::size_t line = 0; line < 4; ++line)
        s.opponent.lines[line].totals = o.lines[line];
    s.bet.odds = o.oddsTXT;
    // The gain is fixed now: a stake of 300 at odds of 4 stores 1200. No money is taken here; the
    // Result screen adds wonBet after a win, subtracts betMoney after a loss and moves nothing on
    // a draw.
    s.bet.wonBet = s.bet.betMoney * s.bet.odds;
    // Comes last, so that the opponent and the bet are complete before the next screen starts.
    shell.enter(kMatchStartScreen);
}

void playDollarEntry(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.showMessage(kNotice);
    bindNavBar(shell, kPlayDollarScreen);
    takeFirstLine(s);
    shell.writeNumber("betMoneyDisplay", s.bet.betMoney);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    // The flag keeps the offers across visits. At 0 all four are drawn anew; otherwise the stored
    // ones are shown again, so leaving and coming back does not bring better odds.
    if (s.PlayDollarUpdate == 0) {
        s.PlayDollarUpdate = 1;
        for (int k = 1; k <= 4; ++k)
            playDollarTXTFunk(shell, k);
    } else {
        displayDollarsiden(shell);
    }
    for (int k = 1; k <= 4; ++k) {
        const ButtonName &b = kBetOffers[static_cast<std::size_t>(k - 1)].bet;
        // k is captured by value, since each handler needs its own offer number after the loop has
        // ended. The shell is captured by reference and must outlive the binding.
        shell.bind(b.button, b.handler, [&shell, k] { playDollarTeam(shell, k); });
    }
    shell.bind("playDollarPilOp_btn", "betUpFunk", [&shell] { betUpFunk(shell); });
    shell.bind("playDollarPilNed_btn", "betDownFunk", [&shell] { betDownFunk(shell); });
}

// Four club cards side by side, the stake board below them. A card's
// figures end well inside its border.
platform::ScreenLayout playDollarLayout() {
    using namespace layout;
    using platform::TextAlign;
    // Four cards fill 3 * 163 + 159 = 648, the width of the stake board below.
    constexpr int kCardWidth = 159, kCardPitch = 163, kColumnPitch = 33, kColumnWidth = 31;
    platform::ScreenLayout l = frame(kPlayDollarScreen, "Play $$$ - bet on a club");
    const char *heads[4] = {"Def", "Mid", "Att", "Sum"};
    for (std::size_t k = 0; k < kBetOffers.size(); ++k) {
        const BetOfferNames &offer = kBetOffers[k];
        const std::string n = std::to_string(k + 1); // decoration names only
        int x = kContentLeft + static_cast<int>(k) * kCardPitch;
        // Column 3 starts at x + 120 and ends at x + 151, 8 short of the card's right edge.
        auto column = [x](int c) { return x + 21 + c * kColumnPitch; };
        addPanel(l, "card" + n, x, 46, kCardWidth, 244, "bet_card");
        addField(l, offer.club, x + 6, 50, kCardWidth - 12, 38, 14, TextAlign::Center).wrap = true;
        for (int c = 0; c < 4; ++c)
            addText(l, "head" + n + heads[c], column(c), 90, kColumnWidth, 18, heads[c], 11).align = TextAlign::Right;
        for (std::size_t line = 0; line < kBetOfferLines[k].size(); ++line) {
            const ZoneFields &f = kBetOfferLines[k][line];
            // Same order as heads, so each value stands under its caption; index 3 is the sum and
            // gets its own color.
            const char *const zones[4] = {f.defense, f.midfield, f.attack, f.total};
            const std::string L = std::to_string(line + 1);
            int y = 108 + static_cast<int>(line) * 20;
            addText(l, "line" + n + L, x + 6, y, 16, 18, "L" + L, 11);
            for (int c = 0; c < 4; ++c)
                addField(l, zones[c], column(c), y, kColumnWidth, 18, 11, TextAlign::Right).color =
                    c == 3 ? 0xFFD54A : 0xFFFFFF;
        }
        addText(l, "oddsLabel" + n, x + 8, 192, 60, 24, "Odds", 15);
        // The width works out at 81, which ends the odds at x + 151, flush with the Sum column.
        addField(l, offer.odds, x + 70, 190, column(3) + kColumnWidth - x - 70, 28, 20, TextAlign::Right).color =
            0xFFD54A;
        // A press starts the match against this club.
        addButton(l, offer.bet.button, x + 9, 230, kCardWidth - 18, 52, "Play them", "bet_button");
    }
    addPanel(l, "stake", kContentLeft, 298, 648, 106, "bet_stake_board");
    addPicture(l, "chips", 156, 316, 72, 72, "bet_chips");
    addText(l, "stakeLabel", 240, 310, 120, 24, "Your stake", 16);
    addField(l, "betMoneyDisplay", 240, 338, 120, 44, 30, TextAlign::Right).color = 0xFFD54A;
    addButton(l, "playDollarPilOp_btn", 372, 306, 56, 46, "", "button_arrow_up");
    addButton(l, "playDollarPilNed_btn", 372, 354, 56, 46, "", "button_arrow_down");
    addText(l, "stepHint", 440, 310, 150, 60, "100 a step,\n100 to 1000", 13, true);
    addText(l, "moneyLabel", 600, 310, 180, 24, "Your money $$$", 16);
    addField(l, "gameMoneyDisplay", 600, 338, 180, 44, 28, TextAlign::Right);
    addMessageLine(l);
    return l;
}

} // namespace

// The layout is built once, here; what changes between visits is written by playDollarEntry.
void definePlayDollarScreen(GameShell &shell) {
    shell.defineScreen(kPlayDollarScreen, playDollarLayout(), playDollarEntry);
}

} // namespace rinkside
