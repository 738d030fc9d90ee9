// The cup judgment after a cup match, row by row.
#include <gtest/gtest.h>

#include <optional>

#include "competitions/comment_pools.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside {
namespace {

// Every row gets a fresh session, is put into a cup match with a given round and score, and then
// enters "result", which judges the match and may send the shell on to another screen. Afterwards
// the row's expected screen, message and cup state are compared, along with the comment and the
// number of draws. Markers written before entry show which fields the judgment left alone. The
// state must be complete before entry, since the judgment runs inside that call.
TEST(CupJudgment, AllNineRows) {
    const std::string rematch =
        " between Zd. Grollers and Dallas Stars ended in a draw, so you need to play a rematch.";
    struct Row {
        const char *round;
        double a, b;
        const char *screen;
        std::string message; // "" = none set (the line stays cleared)
        std::optional<CommentPool> pool;
        const char *roundAfter;
        // Both start at 1. A loss or a draw leaves them so, a win clears the first, and only
        // winning the Final clears the second as well.
        double updateAfter, lockAfter;
    } rows[] = {
        {"1/2 Final", 1, 2, "GameOver", "I can`t believe you lost! Better luck next time.", {}, "1/2 Final", 1, 1},
        {"1/8 Final", 2, 2, "result", "The 1/8 Final" + rematch, CommentPool::CupDrawEighth, "1/8 Final", 1, 1},
        {"1/4 Final", 0, 0, "result", "The 1/4 Final" + rematch, CommentPool::CupDrawQuarter, "1/4 Final", 1, 1},
        {"1/2 Final", 3, 3, "result", "The 1/2 Final" + rematch, CommentPool::CupDrawSemi, "1/2 Final", 1, 1},
        {"Final", 1, 1, "result", "The Final" + rematch, CommentPool::CupDrawSemi, "Final", 1, 1},
        {"1/8 Final", 2, 1, "result", "Congratulations, you are in the 1/4 Final.", CommentPool::CupWonEighth,
         "1/4 Final", 0, 1},
        {"1/4 Final", 5, 0, "result", "Congratulations, you are in the 1/2 Final.", CommentPool::CupWonQuarter,
         "1/2 Final", 0, 1},
        {"1/2 Final", 1, 0, "result", "Congratulations, you are in the playoff Final.", CommentPool::CupWonSemi,
         "Final", 0, 1},
        {"Final",
         4,
         3,
         "cupTrophy",
         "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect as a manager. "
         "Congratulation champ!",
         {},
         "Final",
         0,
         0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.round) + " " + formatNumber(r.a) + " - " + formatNumber(r.b));
        scenario::Session session;
        session.platform().setRandomConstant(0.5);
        session.startIfNeeded();
        GameShell &shell = session.shell();
        GameState &s = shell.state;
        s.cup.CupEriGang = 1;
        s.cup.whatCupFinal = r.round;
        s.cup.playCupUpdate = 1;
        s.opponent.clubNameopp = "Dallas Stars";
        s.match.scorecounterA = r.a;
        s.match.scorecounterB = r.b;
        // A row without a pool must still show this marker afterwards.
        s.result.resultComment = "before";
        s.PlayDollarUpdate = 1;
        s.camps.trainingCampTaken = 1;
        // Counted right before entry, so draws made while starting don't matter.
        std::size_t drawsBefore = session.platform().draws();

        shell.enter("result");

        // The lost match and the won Final end on other screens although "result" was entered.
        EXPECT_EQ(shell.screen(), GameShell::numberOf(r.screen));
        EXPECT_EQ(s.club.dyntxterror, r.message);
        EXPECT_EQ(s.cup.whatCupFinal, r.roundAfter);
        EXPECT_EQ(s.cup.playCupUpdate, r.updateAfter);
        EXPECT_EQ(s.cup.CupEriGang, r.lockAfter);
        // No row sets money or mood, so both must come out the same whatever the score: a cup
        // match pays nothing.
        EXPECT_EQ(s.club.gameMoney, 5000);
        EXPECT_EQ(s.club.performanceMood, 0);
        // The after-match reset ran in every row.
        EXPECT_EQ(s.PlayDollarUpdate, 0);
        EXPECT_EQ(s.camps.trainingCampTaken, 0);
        if (r.pool) {
            const auto &texts = commentTemplates(*r.pool);
            // With the draw at 0.5, a pool of 6 gives text 3 and the semifinal win pool of 23
            // gives text 12. The number starts at 1, hence the k - 1 below.
            std::size_t k = commentNumber(0.5, texts.size());
            // The round's texts name the round just played: fill as it stood.
            EXPECT_EQ(s.result.resultComment, fillComment(texts[k - 1], s));
            EXPECT_EQ(shell.display.text("resultCommentDisplay"), s.result.resultComment);
            EXPECT_EQ(session.platform().draws(), drawsBefore + 1);
        } else {
            // Without a comment there is no pick either, so no draw may be used.
            EXPECT_EQ(s.result.resultComment, "before");
            EXPECT_EQ(session.platform().draws(), drawsBefore);
        }
    }
}

} // namespace
} // namespace rinkside
