// The after-match reset, run by the Result screen once a match is settled.
#include "competitions/competitions.h"
#include "shell/game_shell.h"

namespace rinkside {

// The after-match reset: the offers of this match cycle go, so the next
// visits draw new ones; the camp bonus goes with the lines recomputed.
// The cup, the comment, the opponent, the score, money, mood, the win of
// the last bet and the 64 line values of the bet offers stay.
void nulstilVariablerne(GameShell &shell) {
    GameState &s = shell.state;
    s.camps.offers = {};
    s.camps.TrainCamplistUpdate = 0;
    s.camps.trainingCampTaken = 0;
    s.camps.whatTrainingCamp.clear();
    s.campBonus = CampBonus{};
    s.bet.betMoney = 0;
    s.bet.odds = 0;
    for (auto &offer : s.playDollar) {
        offer.PlayDollarTXT.clear();
        offer.oddsTXT = 0;
    }
    s.PlayDollarUpdate = 0;
    s.market.offers = {};
    s.market.buylistUpdate = 0;
    s.sale = SaleList{};
    shell.recomputeAllLines();
}

} // namespace rinkside
