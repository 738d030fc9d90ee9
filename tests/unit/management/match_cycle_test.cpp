// What one match cycle keeps and the after-match reset renews: camps,
// transfer offers and sale prices, each drawn on the first visit only.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "competitions/competitions.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace {

using rinkside::scenario::Session;

// Parses and runs a script on the given session, so state carries over from one call to the next.
// A failed ASSERT returns from this helper only; the calling test goes on.
void play(Session &session, const std::string &script) {
    rinkside::scenario::ParseResult parsed = rinkside::scenario::parse(script);
    ASSERT_TRUE(parsed.ok) << "line " << parsed.errorLine << ": " << parsed.error;
    std::ostringstream out, err;
    ASSERT_EQ(rinkside::scenario::run(parsed.commands, session, out, err), rinkside::scenario::kPassed) << err.str();
}

// Runs the after-match reset directly, so that no match has to be played.
void endMatch(Session &session) { rinkside::nulstilVariablerne(session.shell()); }

TEST(MatchCycle, CampBonusLastsOneCycleAndNewCampsFollow) {
    Session s;
    play(s, R"(
random 0.105 0.5 0.205 0.305  0.5 0.5 0.5 0.5  0.5 0.5 0.5 0.5  0.5 0.5 0.5 0.5
press trainingcamp_btn
press trainingCamp1_btn
expect field line1TotalDisplay "2256"
press home_btn3
)");
    endMatch(s);
    play(s, R"(
expect value trainingCampTaken 0
expect value line1Total 2196
random 0.995 0.999 0.995 0.995  0 0 0 0  0 0 0 0  0 0 0 0
press trainingcamp_btn
expect draws 32
expect alpha trainingCampDefault 1
expect alpha trainingCampOne 0
expect field trainCamp1DefDisplay "99"
expect field trainCamp1PriceDisplay "304"
expect field line1TotalDisplay "2196"
press trainingCamp2_btn
expect value whatTrainingCamp "trainingCamp2"
expect value gameMoney 4840
)");
}

// Buying Halle after the offers are drawn changes nothing until the reset. Then rating 2 gives a
// band from 250 and a bonus of 40: a draw of 0 makes 290, a draw of 0.5 makes 300 + 40 = 340.
TEST(MatchCycle, OffersAreDrawnAgainWithTheArenaOwnedThen) {
    Session s;
    play(s, R"(
random 0 0 0  0 0 0  0 0 0  0 0 0
press sellandbuyplayers_btn
press buyplayers_btn
expect field buyplayerTo1Display "150"
press stadium_btn41
press buynewstadion_btn
press stadionnext_btn1
set gameMoney 6000
press buystadionHalle_btn
expect value stadionRating 2
press sellandbuyplayers_btn52
press buyplayers_btn
expect draws 12
expect field buyplayerTo1Display "150"
press home_btn41
)");
    endMatch(s);
    play(s, R"(
expect value buyplayerName1 "Quimby"
expect value buylistUpdate 0
random 0 0 0.5  0 0 0  0 0 0  0 0 0
press sellandbuyplayers_btn
press buyplayers_btn
expect draws 24
expect field buyplayerTo1Display "340"
expect field buyplayerTo2Display "290"
expect field buyprice1Display "400"
)");
}

// A rating of 420 has 3000 possible prices, so 0.5 gives 1500 and 0.1 gives 300. The second visit
// before the reset must leave the draw count at 1.
TEST(MatchCycle, SalePricesAreDrawnAgainAfterTheMatch) {
    Session s;
    play(s, R"(
set subName2 "A. Kessler"
set tosub2 420
random 0.5
press sellandbuyplayers_btn
press sellplayers_btn
expect field sellplayerprice2Display "1500"
press sellandbuyplayers_btn42
press sellplayers_btn
expect draws 1
press home_btn42
)");
    // Clears both the price and its update flag, which lets the next visit draw again.
    endMatch(s);
    play(s, R"(
expect value sellplayerprice2 0
expect value sellPlayerUpdate2 0
random 0.1
press sellandbuyplayers_btn
press sellplayers_btn
expect draws 2
expect field sellplayerprice2Display "300"
)");
}

} // namespace
