// Goal scored (235), Goal conceded (245), Own miss (255) and Opponent miss
// (265). Each runs the common step, starts one highlight clip and writes the
// highlight line; the clip's last frame ends the phase.
#include "match/goal_phases.h"

#include <cmath>
#include <memory>

#include "match/match.h"
#include "match/match_layout.h"
#include "shell/game_shell.h"

namespace rinkside::match {

namespace {

enum class Side { Club, Opponent };
enum class Outcome { Goal, Miss };

struct GoalPhase {
    int screen;
    int set;
    Side side;
    Outcome outcome;
    ClipChoice choice;
};

const std::array<GoalPhase, 4> kPhases{{
    {235, 6, Side::Club, Outcome::Goal, {{"aniAscorer1", "aniAscorer2", "aniAscorer3"}, 4, "aniAscorer2"}},
    {245, 7, Side::Opponent, Outcome::Goal, {{"aniBscorer1", "aniBscorer2", "aniBscorer3"}, 5, "aniBscorer1"}},
    {255, 8, Side::Club, Outcome::Miss, {{"aniAmisses1", "aniAmisses2", "aniAmisses3"}, 8, "aniAmisses3"}},
    {265, 9, Side::Opponent, Outcome::Miss, {{"aniBmisses1", "aniBmisses2", "aniBmisses3"}, 8, "aniBmisses1"}},
}};

// Each phase's clip holder: the last clip it started.
using ClipHolders = std::array<platform::ObjectId, 4>;

// updateScoreA / updateScoreB: each counter writes only its own field.
void countGoal(GameShell &shell, Side side) {
    MatchState &m = shell.state.match;
    if (side == Side::Club) {
        m.scorecounterA += 1;
        shell.writeNumber("scorecounterAdisplay", m.scorecounterA);
    } else {
        m.scorecounterB += 1;
        shell.writeNumber("scorecounterBdisplay", m.scorecounterB);
    }
}

// AscorerFunk / AmissesFunk and the opponent's texts.
void writeHighlight(GameShell &shell, Side side, Outcome outcome) {
    GameState &s = shell.state;
    const char *verb = outcome == Outcome::Goal ? " Scores." : " Misses.";
    if (side == Side::Club) {
        double &pick = outcome == Outcome::Goal ? s.match.dieAscorer : s.match.dieAmisses;
        pick = std::floor(shell.random() * 116);
        s.match.informationA = s.spiller[static_cast<std::size_t>(namePickSlot(pick))] + verb;
    } else {
        s.match.informationA = s.opponent.clubNameopp + verb;
    }
    shell.writeField("informationADisplay", s.match.informationA);
}

void goalPhase(GameShell &shell, const GoalPhase &phase, platform::ObjectId &holder) {
    commonStep(shell, phase.set);
    holder = startHighlightClip(shell, chooseClip(shell, phase.choice), kClipX, kClipY);
    if (phase.outcome == Outcome::Goal)
        countGoal(shell, phase.side);
    writeHighlight(shell, phase.side, phase.outcome);
}

} // namespace

std::string chooseClip(GameShell &shell, const ClipChoice &choice) {
    for (int test = 0; test < 3; ++test) {
        int index = static_cast<int>(std::floor(shell.random() * choice.width));
        if (index == test)
            return choice.clips[static_cast<std::size_t>(test)];
    }
    return choice.fallback;
}

int namePickSlot(double pick) {
    if (pick >= 110)
        return 1;
    if (pick >= 100)
        return 2;
    if (pick >= 69)
        return 3;
    if (pick >= 38)
        return 4;
    return 5;
}

void defineGoalPhases(GameShell &shell) {
    auto holders = std::make_shared<ClipHolders>();
    holders->fill(platform::kNoObject);
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        const GoalPhase &phase = kPhases[i];
        shell.defineScreen(phase.screen, matchLayout(phase.set),
                           [&phase, holders, i](GameShell &s) { goalPhase(s, phase, (*holders)[i]); });
    }
}

} // namespace rinkside::match
