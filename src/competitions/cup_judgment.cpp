// The cup judgment after a cup match: game over, a rematch, the next round
// or the trophy.
#include "competitions/club_lists.h"
#include "competitions/comment_pools.h"
#include "competitions/competitions.h"
#include "shell/game_shell.h"

namespace rinkside {

namespace {

void showComment(GameShell &shell) { shell.writeField("resultCommentDisplay", shell.state.result.resultComment); }

// Leaves whatCupFinal and playCupUpdate alone, so the Play-cup screen keeps the round, the
// opponent and the drawn line values for the rematch.
void drawn(GameShell &shell, int round) {
    const GameState &s = shell.state;
    shell.showMessage("The " + s.cup.whatCupFinal + " between " + s.club.clubName + " and " + s.opponent.clubNameopp +
                      " ended in a draw, so you need to play a rematch.");
    // Indexed by round - 1; rounds 3 and 4 share a pool.
    static constexpr CommentPool pools[4] = {CommentPool::CupDrawEighth, CommentPool::CupDrawQuarter,
                                             CommentPool::CupDrawSemi, CommentPool::CupDrawSemi};
    pickComment(shell, pools[round - 1]);
    nulstilVariablerne(shell);
    showComment(shell);
}

// Takes rounds 1 to 3 only, since both tables have three entries and a won Final goes to the
// trophy instead.
void wonRound(GameShell &shell, int round) {
    static const char *const messages[3] = {"Congratulations, you are in the 1/4 Final.",
                                            "Congratulations, you are in the 1/2 Final.",
                                            "Congratulations, you are in the playoff Final."};
    static constexpr CommentPool pools[3] = {CommentPool::CupWonEighth, CommentPool::CupWonQuarter,
                                             CommentPool::CupWonSemi};
    shell.showMessage(messages[round - 1]);
    pickComment(shell, pools[round - 1]);
    showComment(shell);
    // Rounds count from 1 and the array from 0, so the index round is already the next round: 1
    // gives "1/4 Final".
    shell.state.cup.whatCupFinal = kCupRounds[static_cast<std::size_t>(round)];
    // At 0 the next visit to Play cup draws a new opponent and new line values.
    shell.state.cup.playCupUpdate = 0;
    nulstilVariablerne(shell);
}

} // namespace

void cupDisplaySidenValues(GameShell &shell) {
    GameState &s = shell.state;
    double a = s.match.scorecounterA;
    double b = s.match.scorecounterB;
    int round = cupRoundNumber(s.cup.whatCupFinal);
    // A loss is settled first and ends the run whatever the round.
    if (b > a) {
        nulstilVariablerne(shell);
        shell.enter("GameOver");
    } else if (a == b && round != 0) {
        drawn(shell, round);
    } else if (round >= 1 && round <= 3) {
        wonRound(shell, round);
    } else {
        // A won Final ends here: both cup flags return to 0 before the trophy screen opens.
        s.cup.playCupUpdate = 0;
        s.cup.CupEriGang = 0;
        nulstilVariablerne(shell);
        shell.enter("cupTrophy");
    }
}

} // namespace rinkside
