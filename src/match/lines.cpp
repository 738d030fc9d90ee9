// Line choice for both sides, the fatigue step, the match refresh and the
// common step that every phase screen runs on entry. Both sides play the
// same way, so each step is written once over a Side.
#include <cmath>

#include "match/match.h"
#include "match/names.h"
#include "shell/game_shell.h"
#include "shell/shared_fields.h"

namespace rinkside::match {

namespace {

std::size_t at(int line) { return static_cast<std::size_t>(line - 1); }

// One side of the match: its four lines, its on-ice totals (the club's
// defenseTotal ..., the opponent's defenseTotalopp ...), and the display
// names of its zone fields and line markers.
struct Side {
    std::array<MatchLine *, 4> lines;
    double &defense;
    double &midfield;
    double &attack;
    const std::array<ZoneFields, 4> &fields;
    const std::array<const char *, 4> &markers;
};

Side clubSide(GameState &s) {
    return {{&s.lines[0], &s.lines[1], &s.lines[2], &s.lines[3]},
            s.onIce.defenseTotal,
            s.onIce.midfieldTotal,
            s.onIce.attackTotal,
            kLineTotalFields,
            kOwnMarkers};
}

Side opponentSide(GameState &s) {
    Opponent &o = s.opponent;
    return {{&o.lines[0], &o.lines[1], &o.lines[2], &o.lines[3]},
            o.defenseTotalopp,
            o.midfieldTotalopp,
            o.attackTotalopp,
            kOppLineFields,
            kOppMarkers};
}

// The first line of the side flagged on the ice, 0 for none.
int firstOnIce(const Side &side) {
    for (int line = 1; line <= 4; ++line)
        if (side.lines[at(line)]->farve == 1)
            return line;
    return 0;
}

// The line's zone values become the side's on-ice totals; its marker shows
// the on-ice colour, the other three the bench colour.
void takeOnIce(GameShell &shell, const Side &side, int line) {
    const ZoneTotals &z = side.lines[at(line)]->totals;
    side.defense = z.defense;
    side.midfield = z.midfield;
    side.attack = z.attack;
    for (int n = 1; n <= 4; ++n)
        shell.display.setTint(side.markers[at(n)], n == line ? kOnIce : kOnBench);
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

// The side's line on the ice tires: three draws, defense, midfield, attack.
// Returns the tired line, nullptr when none is on the ice.
MatchLine *tireLineOnIce(GameShell &shell, const Side &side) {
    int line = firstOnIce(side);
    if (line == 0)
        return nullptr;
    MatchLine &l = *side.lines[at(line)];
    double d = fatigueDraw(shell);
    double m = fatigueDraw(shell);
    double a = fatigueDraw(shell);
    tire(l.minus.defense, l.totals.defense, side.defense, d);
    tire(l.minus.midfield, l.totals.midfield, side.midfield, m);
    tire(l.minus.attack, l.totals.attack, side.attack, a);
    return &l;
}

void writeLines(GameShell &shell, const Side &side) {
    for (std::size_t line = 0; line < side.lines.size(); ++line)
        writeZones(shell, side.fields[line], side.lines[line]->totals);
}

} // namespace

void putLineOnIce(GameShell &shell, int line) {
    for (int n = 1; n <= 4; ++n)
        shell.state.lines[at(n)].farve = n == line ? 1 : 0;
    ownLineChoice(shell);
}

void bindLineButtons(GameShell &shell, int screen) {
    const MatchScreen &m = matchScreen(screen);
    for (int line = 1; line <= 4; ++line)
        shell.bind(m.lineButtons[at(line)], m.lineHandlers[at(line)], [&shell, line] { putLineOnIce(shell, line); });
}

void ownLineChoice(GameShell &shell) {
    Side club = clubSide(shell.state);
    if (int line = firstOnIce(club))
        takeOnIce(shell, club, line);
}

void opponentLineChoice(GameShell &shell) {
    Side opp = opponentSide(shell.state);
    // The largest stored total plays; a tie goes to the lower line.
    int best = 1;
    for (int line = 2; line <= 4; ++line)
        if (opp.lines[at(line)]->totals.total > opp.lines[at(best)]->totals.total)
            best = line;
    for (int line = 1; line <= 4; ++line)
        opp.lines[at(line)]->farve = line == best ? 1 : 0;
    takeOnIce(shell, opp, best);
}

void fatigueStep(GameShell &shell) {
    // The opponent's line draws first. Only its line total follows the
    // tired zones; the club's keeps the value its slots give it.
    Side opp = opponentSide(shell.state);
    if (MatchLine *l = tireLineOnIce(shell, opp))
        l->totals.total = opp.defense + opp.midfield + opp.attack;
    tireLineOnIce(shell, clubSide(shell.state));
}

void matchRefresh(GameShell &shell) {
    GameState &s = shell.state;
    shell.writeField("informationADisplay", s.match.informationA);
    shell.writeField("clubNameDisplay", s.club.clubName);
    writeLines(shell, clubSide(s));
    shell.writeField("clubNameoppDisplay", s.opponent.clubNameopp);
    writeLines(shell, opponentSide(s));
}

void commonStep(GameShell &shell, int screen) {
    bindLineButtons(shell, screen);
    fatigueStep(shell);
    matchRefresh(shell);
    opponentLineChoice(shell);
}

} // namespace rinkside::match
