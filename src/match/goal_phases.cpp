// Goal scored (235), Goal conceded (245), Own miss (255) and Opponent miss
// (265). Each runs the common step, starts one highlight clip and writes the
// highlight line; the clip's last frame ends the phase.
#include "match/goal_phases.h"

#include <cmath>

#include "match/match.h"
#include "match/match_layout.h"
#include "shell/game_shell.h"
#include "shell/screen_numbers.h"

namespace rinkside::match {

namespace {

enum class Side { Club, Opponent };
enum class Outcome { Goal, Miss };

// The screen's line buttons are its row of matchScreens().
struct GoalPhase {
    int screen;
    Side side;
    Outcome outcome;
    ClipChoice choice;
};

// clang-format off
constexpr std::array<GoalPhase, 4> kPhases{{
    {kGoalScoredScreen, Side::Club, Outcome::Goal,
     {{Clip::Ascorer1, Clip::Ascorer2, Clip::Ascorer3}, 4, Clip::Ascorer2}},
    {kGoalConcededScreen, Side::Opponent, Outcome::Goal,
     {{Clip::Bscorer1, Clip::Bscorer2, Clip::Bscorer3}, 5, Clip::Bscorer1}},
    {kOwnMissScreen, Side::Club, Outcome::Miss,
     {{Clip::Amisses1, Clip::Amisses2, Clip::Amisses3}, 8, Clip::Amisses3}},
    {kOpponentMissScreen, Side::Opponent, Outcome::Miss,
     {{Clip::Bmisses1, Clip::Bmisses2, Clip::Bmisses3}, 8, Clip::Bmisses1}},
}};
// clang-format on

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

void goalPhase(GameShell &shell, const GoalPhase &phase) {
    commonStep(shell, phase.screen);
    startHighlightClip(shell, chooseClip(shell, phase.choice), kClipX, kClipY);
    if (phase.outcome == Outcome::Goal)
        countGoal(shell, phase.side);
    writeHighlight(shell, phase.side, phase.outcome);
}

} // namespace

Clip chooseClip(GameShell &shell, const ClipChoice &choice) {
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
    for (const GoalPhase &phase : kPhases)
        shell.defineScreen(phase.screen, matchLayout(phase.screen), [&phase](GameShell &s) { goalPhase(s, phase); });
}

} // namespace rinkside::match
