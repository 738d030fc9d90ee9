// Line choice for both sides, the fatigue step, the match refresh and the
// common step that every phase screen runs on entry.
#include <cmath>

#include "match/match.h"
#include "shell/game_shell.h"

namespace rinkside::match {

int buttonSetOf(int screenNumber) {
    static constexpr std::array<int, 9> screens{195, 196, 205, 215, 225, 235, 245, 255, 265};
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i] == screenNumber)
            return static_cast<int>(i) + 1;
    return 0;
}

std::string lineButtonName(int line, int set) { return "line" + std::to_string(line) + "_btn" + std::to_string(set); }
std::string lineHandlerName(int line, int set) { return "line" + std::to_string(line) + "Btn" + std::to_string(set); }
std::string ownMarkerName(int line) { return "line" + std::to_string(line) + "_mc"; }
std::string oppMarkerName(int line) { return "line" + std::to_string(line) + "opp_mc"; }

namespace {

std::size_t at(int line) { return static_cast<std::size_t>(line - 1); }

// Marker `onIce` in the on-ice colour, the other three in the bench colour.
void colourMarkers(GameShell &shell, std::string (*marker)(int), int onIce) {
    for (int line = 1; line <= 4; ++line)
        shell.display.setTint(marker(line), line == onIce ? kOnIce : kOnBench);
}

// A whole number from 1 to 10.
double fatigueDraw(GameShell &shell) { return std::floor(shell.random() * 10) + 1; }

// One zone's step: the running sum grows by the draw and the zone loses the
// whole running sum.
void tire(double &accumulator, double &zone, double &onIce, double draw) {
    accumulator += draw;
    zone -= accumulator;
    onIce = zone;
}

template <typename Lines> int firstOnIce(const Lines &lines) {
    for (int line = 1; line <= 4; ++line)
        if (lines[at(line)].farve == 1)
            return line;
    return 0;
}

} // namespace

void putLineOnIce(GameShell &shell, int line) {
    for (int n = 1; n <= 4; ++n)
        shell.state.lines[at(n)].farve = n == line ? 1 : 0;
    ownLineChoice(shell);
}

void bindLineButtons(GameShell &shell, int set) {
    for (int line = 1; line <= 4; ++line)
        shell.bind(lineButtonName(line, set), lineHandlerName(line, set),
                   [&shell, line] { putLineOnIce(shell, line); });
}

void ownLineChoice(GameShell &shell) {
    GameState &s = shell.state;
    int line = firstOnIce(s.lines);
    if (line == 0)
        return;
    const ZoneTotals &z = s.lines[at(line)].totals;
    s.onIce.defenseTotal = z.defense;
    s.onIce.midfieldTotal = z.midfield;
    s.onIce.attackTotal = z.attack;
    colourMarkers(shell, ownMarkerName, line);
}

void opponentLineChoice(GameShell &shell) {
    Opponent &o = shell.state.opponent;
    // The largest stored total plays; a tie goes to the lower line.
    int best = 1;
    for (int line = 2; line <= 4; ++line)
        if (o.lines[at(line)].totals.total > o.lines[at(best)].totals.total)
            best = line;
    const ZoneTotals &z = o.lines[at(best)].totals;
    o.defenseTotalopp = z.defense;
    o.midfieldTotalopp = z.midfield;
    o.attackTotalopp = z.attack;
    for (int line = 1; line <= 4; ++line)
        o.lines[at(line)].farve = line == best ? 1 : 0;
    colourMarkers(shell, oppMarkerName, best);
}

void fatigueStep(GameShell &shell) {
    GameState &s = shell.state;
    Opponent &o = s.opponent;
    if (int line = firstOnIce(o.lines)) {
        OpponentLine &l = o.lines[at(line)];
        double d = fatigueDraw(shell);
        double m = fatigueDraw(shell);
        double a = fatigueDraw(shell);
        tire(l.minus.defense, l.totals.defense, o.defenseTotalopp, d);
        tire(l.minus.midfield, l.totals.midfield, o.midfieldTotalopp, m);
        tire(l.minus.attack, l.totals.attack, o.attackTotalopp, a);
        l.totals.total = o.defenseTotalopp + o.midfieldTotalopp + o.attackTotalopp;
    }
    if (int line = firstOnIce(s.lines)) {
        OwnLine &l = s.lines[at(line)];
        double d = fatigueDraw(shell);
        double m = fatigueDraw(shell);
        double a = fatigueDraw(shell);
        tire(l.minus.defense, l.totals.defense, s.onIce.defenseTotal, d);
        tire(l.minus.midfield, l.totals.midfield, s.onIce.midfieldTotal, m);
        tire(l.minus.attack, l.totals.attack, s.onIce.attackTotal, a);
    }
}

void matchRefresh(GameShell &shell) {
    const GameState &s = shell.state;
    shell.writeField("informationADisplay", s.match.informationA);
    shell.writeField("clubNameDisplay", s.club.clubName);
    for (int line = 1; line <= 4; ++line) {
        std::string L = "Line" + std::to_string(line);
        const ZoneTotals &z = s.lines[at(line)].totals;
        shell.writeNumber("defenseTotal" + L + "Display", z.defense);
        shell.writeNumber("neutralTotal" + L + "Display", z.midfield);
        shell.writeNumber("attackTotal" + L + "Display", z.attack);
    }
    shell.writeField("clubNameoppDisplay", s.opponent.clubNameopp);
    for (int line = 1; line <= 4; ++line) {
        std::string L = "Line" + std::to_string(line);
        const ZoneTotals &z = s.opponent.lines[at(line)].totals;
        shell.writeNumber("defenseTotal" + L + "OppDisplay", z.defense);
        shell.writeNumber("neutralTotal" + L + "OppDisplay", z.midfield);
        shell.writeNumber("attackTotal" + L + "OppDisplay", z.attack);
    }
}

void commonStep(GameShell &shell, int set) {
    bindLineButtons(shell, set);
    fatigueStep(shell);
    matchRefresh(shell);
    opponentLineChoice(shell);
}

} // namespace rinkside::match
