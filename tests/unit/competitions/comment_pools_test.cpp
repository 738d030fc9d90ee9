// The nine comment pools: sizes and placeholder use as the game promises
// them, the pick, and how a template is filled in.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "competitions/comment_pools.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside {
namespace {

// The names of the {placeholders} of a template, in order (lower-case
// letters and digits between braces).
std::vector<std::string> placeholdersOf(const std::string &t) {
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < t.size()) {
        // Text outside a brace is stepped over one character at a time.
        if (t[i] != '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < t.size() && ((t[j] >= 'a' && t[j] <= 'z') || (t[j] >= '0' && t[j] <= '9')))
            ++j;
        // A name counts only if it has at least one character and a closing brace right after it.
        // For "{opp}" at 0, j stops at 4 and the name is the three characters from 1.
        if (j > i + 1 && j < t.size() && t[j] == '}') {
            names.push_back(t.substr(i + 1, j - i - 1));
            i = j + 1;
        } else {
            // Moving on by just one character lets a second brace start a name, so "{{opp}" still
            // yields opp.
            ++i;
        }
    }
    return names;
}

// The counts are of texts, not of occurrences: {1, 1} for keeper means one text uses it, and that
// text uses it twice.
struct PoolPromise {
    CommentPool pool;
    std::size_t texts;
    // placeholder -> (texts using it, of which using it twice)
    std::map<std::string, std::pair<int, int>> uses;
};

// The table is built on the first call and kept, so the returned reference stays valid. An edit to
// a pool's texts has to be matched here.
const std::vector<PoolPromise> &promises() {
    static const std::vector<PoolPromise> p = {
        {CommentPool::CupDrawEighth, 6, {{"opp", {5, 0}}}},
        {CommentPool::CupDrawQuarter, 6, {{"opp", {3, 0}}, {"club", {1, 0}}}},
        {CommentPool::CupDrawSemi, 6, {{"opp", {2, 0}}, {"club", {1, 0}}}},
        {CommentPool::CupWonEighth, 6, {{"opp", {3, 0}}, {"p6", {1, 0}}, {"p2", {1, 0}}}},
        {CommentPool::CupWonQuarter, 6, {{"opp", {4, 0}}, {"p6", {2, 0}}, {"keeper", {1, 1}}, {"p5", {1, 0}}}},
        {CommentPool::CupWonSemi, 23, {{"club", {11, 1}}, {"opp", {4, 0}}}},
        {CommentPool::BetWon, 40, {{"opp", {14, 1}}, {"club", {9, 1}}, {"win", {5, 0}}, {"score", {4, 0}}}},
        {CommentPool::BetDraw,
         42,
         {{"club", {11, 0}}, {"opp", {11, 0}}, {"stake", {2, 0}}, {"p6", {1, 0}}, {"score", {1, 0}}}},
        {CommentPool::BetLost, 41, {{"club", {15, 0}}, {"opp", {9, 0}}, {"score", {2, 0}}, {"stake", {1, 0}}}},
    };
    return p;
}

TEST(CommentPools, SizesAndPlaceholdersAsPromised) {
    std::size_t total = 0;
    for (const auto &promise : promises()) {
        SCOPED_TRACE(commentPoolName(promise.pool));
        const auto &texts = commentTemplates(promise.pool);
        ASSERT_EQ(texts.size(), promise.texts);
        total += texts.size();
        std::map<std::string, std::pair<int, int>> seen;
        for (const auto &t : texts) {
            // Counting per text first is what lets a text with the same name twice add one to each
            // number of the pair.
            std::map<std::string, int> inText;
            for (const auto &name : placeholdersOf(t))
                ++inText[name];
            for (const auto &[name, count] : inText) {
                // The pair has no room for a third use, so such a text stops the test instead of
                // being miscounted.
                ASSERT_LE(count, 2) << t;
                ++seen[name].first;
                if (count == 2)
                    ++seen[name].second;
            }
            // The game writes its apostrophes as backticks; no text is empty.
            EXPECT_EQ(t.find('\''), std::string::npos) << t;
            EXPECT_FALSE(t.empty());
        }
        // Comparing whole maps also catches a misspelt placeholder, which would turn up as an
        // extra name.
        EXPECT_EQ(seen, promise.uses);
    }
    EXPECT_EQ(total, 176u);
}

// Numbers start at 1. A draw of 0.17 from 6 gives 1.02 and so 2, while 0.975 from 40 is exactly 39
// and stays there. Only a draw of zero needs lifting, from 0 to 1.
TEST(CommentPools, PickIsCeilingOfDrawTimesSizeButNeverZero) {
    struct Case {
        double r;
        std::size_t n;
        std::size_t k;
    } cases[] = {{0.0, 6, 1},       {1e-9, 6, 1}, {1.0 / 6, 6, 1}, {0.17, 6, 2},    {0.5, 6, 3},
                 {0.9999999, 6, 6}, {0.0, 42, 1}, {0.5, 41, 21},   {0.975, 40, 39}, {0.99, 23, 23}};
    for (const auto &c : cases)
        EXPECT_EQ(commentNumber(c.r, c.n), c.k) << c.r << " of " << c.n;
}

// Each place in the snapshot has its own name, so a wrong index shows: keeper is place 0, p2 place
// 1, p5 place 4 and p6 place 5. The club's name comes from the started game, and an unknown
// placeholder stays in the text with its braces.
TEST(CommentPools, FillsEveryPlaceholderFromTheGame) {
    scenario::Session session;
    session.startIfNeeded();
    GameState &s = session.shell().state;
    s.opponent.clubNameopp = "Dallas Stars";
    s.spiller = {"K. Keeper", "D. Two", "D. Three", "L. Four", "R. Five", "-"};
    s.bet.wonBet = 7000;
    s.bet.betMoney = 500;
    s.match.scorecounterA = 1;
    s.match.scorecounterB = 3;
    EXPECT_EQ(fillComment("{club} v {opp}: {score}, {win}/{stake}; {keeper} {p2} {p5} {p6} {other}", s),
              "Zd. Grollers v Dallas Stars: 1 - 3, 7000/500; K. Keeper D. Two R. Five - {other}");
}

TEST(CommentPools, ADrawOfZeroStoresTheFirstTemplate) {
    scenario::Session session;
    session.startIfNeeded();
    // Queued after the start, so that the pick is what uses it.
    session.platform().queueRandom(0.0);
    session.shell().state.opponent.clubNameopp = "Boston Bruins";
    pickComment(session.shell(), CommentPool::CupDrawEighth);
    EXPECT_EQ(session.shell().state.result.resultComment,
              fillComment(commentTemplates(CommentPool::CupDrawEighth)[0], session.shell().state));
    EXPECT_EQ(session.platform().draws(), 1u);
}

} // namespace
} // namespace rinkside
