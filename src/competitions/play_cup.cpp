// The Play-cup screen: the round, the opponent drawn once per round, both
// sides' lines and the play button that starts the cup match.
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

// The cup opponent's four lines, three zones each (randomLineNdefenseTotalCupClub ...).
// clang-format off
constexpr std::array<ZoneFields, 4> kCupLineFields{{
    {"randomLine1defenseTotalCupClubDisplay", "randomLine1NeutralTotalCupClubDisplay",
     "randomLine1attackTotalCupClubDisplay"},
    {"randomLine2defenseTotalCupClubDisplay", "randomLine2NeutralTotalCupClubDisplay",
     "randomLine2attackTotalCupClubDisplay"},
    {"randomLine3defenseTotalCupClubDisplay", "randomLine3NeutralTotalCupClubDisplay",
     "randomLine3attackTotalCupClubDisplay"},
    {"randomLine4defenseTotalCupClubDisplay", "randomLine4NeutralTotalCupClubDisplay",
     "randomLine4attackTotalCupClubDisplay"},
}};
// clang-format on

// displayCupSiden
void displayCupSiden(GameShell &shell) {
    const GameState &s = shell.state;
    shell.writeField("clubNameoppDisplay", s.opponent.clubNameopp);
    for (std::size_t line = 0; line < s.cup.lines.size(); ++line)
        writeZones(shell, kCupLineFields[line], s.cup.lines[line]);
    shell.writeField("clubNameDisplay", s.club.clubName);
    // The Play-cup screen shows three zones a line; the line totals' field
    // is not on it and takes nothing.
    writeAllLineTotals(shell);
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
    shell.enter(kMatchStartScreen);
}

void playCupEntry(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, kPlayCupScreen);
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

// The club on the left, the opponent on the right, a "vs" badge between
// them; below, what opening the screen means for betting, and the play
// button.
platform::ScreenLayout playCupLayout() {
    using namespace layout;
    using platform::TextAlign;
    constexpr int kSideWidth = 302, kOppLeft = kContentRight - kSideWidth;
    platform::ScreenLayout l = frame(kPlayCupScreen, "Play cup - the knock-out playoff");
    addPicture(l, "cupBadge", 150, 48, 52, 52, "cup_badge");
    addField(l, "whatCupFinalDisplay", 210, 50, 300, 48, 32).color = 0xFFD54A;
    const char *heads[3] = {"Defense", "Midfield", "Attack"};
    auto side = [&](int x, const std::string &nameField, const std::string &key, bool own,
                    const std::array<ZoneFields, 4> &fields) {
        addPanel(l, key, x, 104, kSideWidth, 196, own ? "panel" : "panel_dark");
        addField(l, nameField, x + 8, 110, kSideWidth - 16, 32, 18, TextAlign::Center);
        for (int c = 0; c < 3; ++c)
            addText(l, key + "Head" + heads[c], x + 72 + c * 76, 146, 70, 22, heads[c], 14).align = TextAlign::Right;
        for (std::size_t line = 0; line < fields.size(); ++line) {
            int y = 172 + static_cast<int>(line) * 30;
            std::string n = std::to_string(line + 1);
            addText(l, key + "Line" + n, x + 10, y, 60, 26, "Line " + n, 15);
            const char *const f[3] = {fields[line].defense, fields[line].midfield, fields[line].attack};
            for (int c = 0; c < 3; ++c)
                addField(l, f[c], x + 72 + c * 76, y, 70, 26, 17, TextAlign::Right);
        }
    };
    side(kContentLeft, "clubNameDisplay", "own", true, kLineTotalFields);
    platform::ControlSpec &versus =
        addPicture(l, "versusBadge", kContentLeft + kSideWidth + 1, 180, 42, 42, "cup_versus");
    versus.text = "vs";
    versus.fontSize = 16;
    versus.align = TextAlign::Center;
    versus.color = 0x0B2545;
    side(kOppLeft, "clubNameoppDisplay", "opp", false, kCupLineFields);
    addPanel(l, "cupNotice", kContentLeft, 308, kSideWidth, 96, "cup_notice");
    addPicture(l, "cupLock", kContentLeft + 10, 334, 40, 44, "cup_lock");
    addText(l, "cupNotice", kContentLeft + 58, 320, kSideWidth - 66, 80,
            "Opening Play cup starts a cup run: Play $$$ stays closed until the cup ends, with the trophy or a lost "
            "match.",
            14, true);
    addButton(l, "cupPlay_btn", kOppLeft + 1, 310, 300, 92, "PLAY THE CUP MATCH", "cup_play_button").fontSize = 18;
    addMessageLine(l);
    return l;
}

} // namespace

void definePlayCupScreen(GameShell &shell) { shell.defineScreen(kPlayCupScreen, playCupLayout(), playCupEntry); }

} // namespace rinkside
