// The Play-dollar screen: four drawn clubs at fixed odds, the stake arrows
// and placing a bet, which starts the match at once.
#include <cmath>

#include "competitions/club_lists.h"
#include "competitions/competitions.h"
#include "shell/first_line.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"

namespace rinkside {

namespace {

const char *const kNotice = "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to "
                            "play against. The match will start immediately after.";
const char *const kCantAfford = "You can`t afford to bet this much money.";
const char *const kMaximum = "Sorry, but 1000 is the maximum bet allowed.";
const char *const kMinimum = "You have to bet atleast 100 of your game money.";

NavBar playDollarBar() { return navBar("8", kNavPlaydollar); }

struct Bounds {
    double lo;
    double hi;
};

// Bounds of each offer's twelve values, in draw order (line 1 defense,
// midfield, attack, then lines 2, 3 and 4).
Bounds boundsOf(int offer, int value) {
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
        return {150, 1600};
    }
}

std::string n(int k) { return std::to_string(k); }
std::string offerName(int k) { return "PlayDollar" + n(k) + "TXT"; }
std::string lineField(int line, const char *zone, int k) { return "Line" + n(line) + zone + "Club" + n(k) + "TXT"; }
std::string oddsName(int k) { return "odds" + n(k) + "TXT"; }

double oddsFor(double midfieldSum) {
    static const struct {
        double below;
        double odds;
    } table[] = {{2500, 2}, {3000, 3}, {3500, 4}, {4000, 6}, {4500, 8}, {5000, 10}, {5500, 14}};
    for (const auto &row : table)
        if (midfieldSum < row.below)
            return row.odds;
    return 20;
}

// oddsK
void odds(GameShell &shell, int k) {
    PlayDollarOffer &o = shell.state.playDollar[static_cast<std::size_t>(k - 1)];
    double sum = 0;
    for (const auto &line : o.lines)
        sum += line.midfield;
    o.oddsTXT = oddsFor(sum);
}

// displayDollarsiden
void displayDollarsiden(GameShell &shell) {
    const GameState &s = shell.state;
    shell.writeNumber("betMoneyDisplay", s.bet.betMoney);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    for (int k = 1; k <= 4; ++k) {
        const PlayDollarOffer &o = s.playDollar[static_cast<std::size_t>(k - 1)];
        shell.writeField(offerName(k) + "Display", o.PlayDollarTXT);
        for (int line = 1; line <= 4; ++line) {
            const ZoneTotals &z = o.lines[static_cast<std::size_t>(line - 1)];
            shell.writeNumber(lineField(line, "defenseTotal", k) + "Display", z.defense);
            shell.writeNumber(lineField(line, "neutralTotal", k) + "Display", z.midfield);
            shell.writeNumber(lineField(line, "attackTotal", k) + "Display", z.attack);
            shell.writeNumber(lineField(line, "Total", k) + "Display", z.total);
        }
        shell.writeNumber(oddsName(k) + "Display", o.oddsTXT);
    }
}

// PlayDollarTXT1Funk to PlayDollarTXT4Funk
void playDollarTXTFunk(GameShell &shell, int k) {
    PlayDollarOffer &o = shell.state.playDollar[static_cast<std::size_t>(k - 1)];
    int entry = static_cast<int>(std::floor(shell.random() * 20)) + 1;
    o.PlayDollarTXT = betClubEntry(k, entry);
    int value = 0;
    for (auto &line : o.lines) {
        double *zones[3] = {&line.defense, &line.midfield, &line.attack};
        for (double *z : zones) {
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
    if (shell.state.bet.betMoney > shell.state.club.gameMoney) {
        shell.showMessage(kCantAfford);
        return true;
    }
    return false;
}
bool maximumRefuses(GameShell &shell) {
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
    if (affordRefuses(shell) || maximumRefuses(shell) || minimumRefuses(shell))
        return;
    GameState &s = shell.state;
    const PlayDollarOffer &o = s.playDollar[static_cast<std::size_t>(k - 1)];
    s.opponent.clubNameopp = o.PlayDollarTXT;
    s.opponent.defenseTotalopp = o.lines[0].defense;
    s.opponent.midfieldTotalopp = o.lines[0].midfield;
    s.opponent.attackTotalopp = o.lines[0].attack;
    for (std::size_t line = 0; line < 4; ++line)
        s.opponent.lines[line].totals = o.lines[line];
    s.bet.odds = o.oddsTXT;
    s.bet.wonBet = s.bet.betMoney * s.bet.odds;
    shell.enter(195);
}

void playDollarEntry(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.showMessage(kNotice);
    bindNavBar(shell, playDollarBar());
    takeFirstLine(s);
    shell.writeNumber("betMoneyDisplay", s.bet.betMoney);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    if (s.PlayDollarUpdate == 0) {
        s.PlayDollarUpdate = 1;
        for (int k = 1; k <= 4; ++k)
            playDollarTXTFunk(shell, k);
    } else {
        displayDollarsiden(shell);
    }
    for (int k = 1; k <= 4; ++k)
        shell.bind("playDollarTxt" + n(k) + "_btn", "playDollar" + n(k) + "Team",
                   [&shell, k] { playDollarTeam(shell, k); });
    shell.bind("playDollarPilOp_btn", "betUpFunk", [&shell] { betUpFunk(shell); });
    shell.bind("playDollarPilNed_btn", "betDownFunk", [&shell] { betDownFunk(shell); });
}

// Four club cards side by side, the stake board below them.
platform::ScreenLayout playDollarLayout() {
    using namespace layout;
    using platform::TextAlign;
    platform::ScreenLayout l = frame("Play $$$ - bet on a club");
    addNavBarControls(l, playDollarBar());
    const char *zones[4] = {"defenseTotal", "neutralTotal", "attackTotal", "Total"};
    const char *heads[4] = {"Def", "Mid", "Att", "Sum"};
    for (int k = 1; k <= 4; ++k) {
        int x = kContentLeft + (k - 1) * 164;
        addPanel(l, "card" + n(k), x, 46, 156, 244, "bet_card");
        addField(l, offerName(k) + "Display", x + 6, 50, 144, 38, 14, TextAlign::Center).wrap = true;
        for (int c = 0; c < 4; ++c)
            addText(l, "head" + n(k) + heads[c], x + 24 + c * 33, 90, 30, 18, heads[c], 11).align = TextAlign::Right;
        for (int line = 1; line <= 4; ++line) {
            int y = 108 + (line - 1) * 20;
            addText(l, "line" + n(k) + n(line), x + 4, y, 20, 18, "L" + n(line), 11);
            for (int c = 0; c < 4; ++c)
                addField(l, lineField(line, zones[c], k) + "Display", x + 24 + c * 33, y, 30, 18, 11, TextAlign::Right)
                    .color = c == 3 ? 0xFFD54A : 0xFFFFFF;
        }
        addText(l, "oddsLabel" + n(k), x + 8, 192, 60, 24, "Odds", 15);
        addField(l, oddsName(k) + "Display", x + 70, 190, 78, 28, 20, TextAlign::Right).color = 0xFFD54A;
        addButton(l, "playDollarTxt" + n(k) + "_btn", x + 8, 230, 140, 52, "Bet on them", "bet_button");
    }
    addPanel(l, "stake", kContentLeft, 298, 648, 106, "bet_stake_board");
    addPicture(l, "chips", 156, 316, 72, 72, "bet_chips");
    addText(l, "stakeLabel", 240, 310, 120, 24, "Your stake", 16);
    addField(l, "betMoneyDisplay", 240, 338, 120, 44, 30, TextAlign::Right).color = 0xFFD54A;
    addButton(l, "playDollarPilOp_btn", 372, 306, 56, 46, "", "button_arrow_up");
    addButton(l, "playDollarPilNed_btn", 372, 354, 56, 46, "", "button_arrow_down");
    addText(l, "stepHint", 440, 310, 150, 60, "100 a step, 100 to 1000", 13, true);
    addText(l, "moneyLabel", 600, 310, 180, 24, "Your money $$$", 16);
    addField(l, "gameMoneyDisplay", 600, 338, 180, 44, 28, TextAlign::Right);
    addMessageLine(l);
    return l;
}

} // namespace

void definePlayDollarScreen(GameShell &shell) { shell.defineScreen(145, playDollarLayout(), playDollarEntry); }

} // namespace rinkside
