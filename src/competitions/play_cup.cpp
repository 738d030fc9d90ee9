// The Play-cup screen: the round, the opponent drawn once per round, both
// sides' lines and the play button that starts the cup match.
#include <cmath>

#include "competitions/club_lists.h"
#include "competitions/competitions.h"
#include "shell/first_line.h"
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"

namespace rinkside {

namespace {

NavBar playCupBar() { return navBar("9", kNavPlaycup); }

std::string n(int k) { return std::to_string(k); }
std::string cupField(int line, const char *zone) { return "randomLine" + n(line) + zone + "TotalCupClub"; }

// displayCupSiden
void displayCupSiden(GameShell &shell) {
    const GameState &s = shell.state;
    shell.writeField("clubNameoppDisplay", s.opponent.clubNameopp);
    for (int line = 1; line <= 4; ++line) {
        const ZoneTotals &c = s.cup.lines[static_cast<std::size_t>(line - 1)];
        shell.writeNumber(cupField(line, "defense") + "Display", c.defense);
        shell.writeNumber(cupField(line, "Neutral") + "Display", c.midfield);
        shell.writeNumber(cupField(line, "attack") + "Display", c.attack);
    }
    shell.writeField("clubNameDisplay", s.club.clubName);
    for (int line = 1; line <= 4; ++line) {
        const ZoneTotals &t = s.lines[static_cast<std::size_t>(line - 1)].totals;
        shell.writeNumber("defenseTotalLine" + n(line) + "Display", t.defense);
        shell.writeNumber("neutralTotalLine" + n(line) + "Display", t.midfield);
        shell.writeNumber("attackTotalLine" + n(line) + "Display", t.attack);
    }
    shell.writeField("whatCupFinalDisplay", s.cup.whatCupFinal);
}

// PlayCup1Funk to PlayCup4Funk
void playCupFunk(GameShell &shell, int round) {
    int entry = static_cast<int>(std::floor(shell.random() * 20)) + 1;
    shell.state.opponent.clubNameopp = cupClubEntry(round, entry);
    displayCupSiden(shell);
}

// The drawn cup values become the opponent's four lines, with their sums.
void loadCupOpponentLines(GameState &s) {
    for (std::size_t line = 0; line < 4; ++line) {
        const ZoneTotals &c = s.cup.lines[line];
        ZoneTotals &o = s.opponent.lines[line].totals;
        o.defense = c.defense;
        o.midfield = c.midfield;
        o.attack = c.attack;
        o.total = c.defense + c.midfield + c.attack;
    }
}

void findModstanderTeamsValues(GameShell &shell) {
    GameState &s = shell.state;
    if (s.cup.playCupUpdate != 1) {
        // All four defense values, then the midfield ones, then attack.
        for (double ZoneTotals::*zone : {&ZoneTotals::defense, &ZoneTotals::midfield, &ZoneTotals::attack})
            for (auto &line : s.cup.lines)
                line.*zone = std::floor(shell.random() * 1600) + 100;
        loadCupOpponentLines(s);
    }
    displayCupSiden(shell);
}

// A rematch after a draw is played against the club the screen shows, so
// the lines are loaded again from the drawn values rather than from what
// the last match's fatigue left of them. Draws nothing.
void cupPlay(GameShell &shell) {
    GameState &s = shell.state;
    loadCupOpponentLines(s);
    s.opponent.defenseTotalopp = s.cup.lines[0].defense;
    s.opponent.midfieldTotalopp = s.cup.lines[0].midfield;
    s.opponent.attackTotalopp = s.cup.lines[0].attack;
    shell.enter(195);
}

void playCupEntry(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, playCupBar());
    takeFirstLine(s);

    if (s.cup.playCupUpdate == 1) {
        displayCupSiden(shell);
    } else {
        // No run yet opens the 1/8 Final; anything but the 1/4 and the 1/2
        // Final goes to the Final.
        int round = cupRoundNumber(s.cup.whatCupFinal);
        if (s.cup.whatCupFinal.empty())
            round = 1;
        else if (round != 2 && round != 3)
            round = 4;
        s.cup.whatCupFinal = kCupRounds[static_cast<std::size_t>(round - 1)];
        shell.writeField("whatCupFinalDisplay", s.cup.whatCupFinal);
        playCupFunk(shell, round);
    }
    findModstanderTeamsValues(shell);
    shell.bind("cupPlay_btn", "cupPlay", [&shell] { cupPlay(shell); });
    s.cup.playCupUpdate = 1;
    s.cup.CupEriGang = 1;
}

// The club on the left, the opponent on the right, the play button below.
platform::ScreenLayout playCupLayout() {
    using namespace layout;
    using platform::TextAlign;
    platform::ScreenLayout l = frame("Play cup - the knock-out playoff");
    addNavBarControls(l, playCupBar());
    addPicture(l, "cupBadge", 150, 48, 52, 52, "cup_badge");
    addField(l, "whatCupFinalDisplay", 210, 50, 300, 48, 32).color = 0xFFD54A;
    const char *heads[3] = {"Defense", "Midfield", "Attack"};
    auto side = [&](int x, const std::string &nameField, const std::string &key, bool own) {
        addPanel(l, key, x, 104, 312, 196, own ? "panel" : "panel_dark");
        addField(l, nameField, x + 8, 110, 296, 32, 18, TextAlign::Center);
        for (int c = 0; c < 3; ++c)
            addText(l, key + "Head" + heads[c], x + 80 + c * 78, 146, 74, 22, heads[c], 14);
        for (int line = 1; line <= 4; ++line) {
            int y = 172 + (line - 1) * 30;
            addText(l, key + "Line" + n(line), x + 12, y, 64, 26, "Line " + n(line), 15);
            std::string f[3];
            if (own) {
                f[0] = "defenseTotalLine" + n(line);
                f[1] = "neutralTotalLine" + n(line);
                f[2] = "attackTotalLine" + n(line);
            } else {
                f[0] = cupField(line, "defense");
                f[1] = cupField(line, "Neutral");
                f[2] = cupField(line, "attack");
            }
            for (int c = 0; c < 3; ++c)
                addField(l, f[c] + "Display", x + 80 + c * 78, y, 70, 26, 17, TextAlign::Right);
        }
    };
    side(kContentLeft, "clubNameDisplay", "own", true);
    addText(l, "versus", 458, 190, 20, 30, "v", 20);
    side(480, "clubNameoppDisplay", "opp", false);
    addButton(l, "cupPlay_btn", 318, 310, 300, 92, "PLAY THE CUP MATCH", "cup_play_button").fontSize = 18;
    addMessageLine(l);
    return l;
}

} // namespace

void definePlayCupScreen(GameShell &shell) { shell.defineScreen(155, playCupLayout(), playCupEntry); }

} // namespace rinkside
