/*
 * Draws the transfer offers into the market state and copies the results to the display fields.
 * Offers are numbered from 0, and one index picks both the state record and its field names. The
 * order of calls matters: the price is worked out from the rating held at that moment, so the
 * rating has to be drawn first, and adding the arena bonus before pricing can move an offer to a
 * dearer step.
 */
#include "management/offer_draws.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "management/name_pools.h"
#include "management/names.h"
#include "shell/game_shell.h"
#include "shell/shared_fields.h"

namespace rinkside::management {

namespace {

const char *const kPositions[5] = {"G", "D", "L", "R", "C"};

TransferOffer &offer(GameShell &shell, int k) { return shell.state.market.offers[static_cast<std::size_t>(k)]; }

const OfferNames &names(int k) { return offerNames()[static_cast<std::size_t>(k)]; }

} // namespace

RatingBand ratingBand(double stadionRating) {
    // Halves round away from zero: an arena rating of 2.5 becomes 3 and gives 300 to 400.
    static const RatingBand bands[6] = {{150, 250}, {200, 300}, {250, 350}, {300, 400}, {350, 450}, {350, 500}};
    // The arena rating is always 0 to 5; anything else takes the nearest band.
    int index = static_cast<int>(std::clamp(std::round(stadionRating), 0.0, 5.0));
    return bands[index];
}

// The first limit above x wins, so x = 100 already belongs to the second step. Rating 350 with r =
// 0.5 costs floor(7500) + 400 = 7900.
double offerPrice(double x, double r) {
    if (x < 100)
        return std::floor(r * 500) + 100;
    if (x < 150)
        return std::floor(r * 1000) + 200;
    if (x < 200)
        return std::floor(r * 3000) + 300;
    if (x < 250)
        return std::floor(r * 5000) + 400;
    if (x < 300)
        return std::floor(r * 10000) + 400;
    if (x < 400)
        return std::floor(r * 15000) + 400;
    return std::floor(r * 20000) + 400;
}

double arenaBonus(double stadionRating) { return 20 * stadionRating; }

void showOfferEntry(GameShell &shell, int k) { writeEntry(shell, names(k).player, offer(shell, k).player); }

void showOfferPosition(GameShell &shell, int k) {
    shell.writeField(names(k).player.position, offer(shell, k).player.position);
}

void showOfferName(GameShell &shell, int k) { shell.writeField(names(k).player.name, offer(shell, k).player.name); }

void showOfferPrice(GameShell &shell, int k) { shell.writeNumber(names(k).price, offer(shell, k).buyprice); }

const char *ranP(GameShell &shell) { return kPositions[static_cast<int>(std::floor(shell.random() * 5))]; }

const char *ranName(GameShell &shell, int k) {
    int index = static_cast<int>(std::floor(shell.random() * kPoolSize));
    return namePool(k + 1)[static_cast<std::size_t>(index)];
}

void randomNumberTO(GameShell &shell, int k) {
    RatingBand band = ratingBand(shell.state.arena.stadionRating);
    // The + 1 makes the upper end reachable: band 300 to 400 with a draw of 0.5 gives floor(50.5)
    // + 300 = 350.
    double randomTo = std::floor(shell.random() * (band.high - band.low + 1)) + band.low;
    offer(shell, k).player.rating = randomTo;
    shell.writeNumber(names(k).player.rating, randomTo);
}

void buyPriceFunc(GameShell &shell, int k) {
    TransferOffer &o = offer(shell, k);
    o.buyprice = offerPrice(o.player.rating, shell.random());
    showOfferPrice(shell, k);
}

void stadionRankingFunction(GameShell &shell) {
    GameState &s = shell.state;
    // The flag is read but not set here, so a second call while it is still 0 adds the bonus
    // again.
    if (s.market.buylistUpdate == 0)
        for (auto &o : s.market.offers)
            o.player.rating += arenaBonus(s.arena.stadionRating);
    for (int k = 0; k < kOffers; ++k)
        showOfferEntry(shell, k);
}

} // namespace rinkside::management
