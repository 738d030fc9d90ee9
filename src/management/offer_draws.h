// The draws of the three transfer offers: position, name, rating by the
// owned arena's rating, price by the drawn rating, then the arena bonus.
#pragma once

namespace rinkside {
class GameShell;
}

namespace rinkside::management {

inline constexpr int kOffers = 3;

// Inclusive rating band of offered players at an arena rating (0 to 5).
struct RatingBand {
    double low;
    double high;
};
RatingBand ratingBand(double stadionRating);

// Price of an offered player of drawn rating x for the draw r in [0, 1).
double offerPrice(double rating, double r);

// Bonus every offer gets on top of its drawn rating: 20 per arena step.
double arenaBonus(double stadionRating);

// Offer k (0 to 2) of the Buy players screen's display fields.
void showOfferEntry(GameShell &shell, int k); // position, name, rating
void showOfferPosition(GameShell &shell, int k);
void showOfferName(GameShell &shell, int k);
void showOfferPrice(GameShell &shell, int k);

// ranPK: one of "G", "D", "L", "R", "C".
const char *ranP(GameShell &shell);
// ranNameK: a name from the offer's own pool.
const char *ranName(GameShell &shell, int k);
// randomNumberTOK: sets and shows the offer's rating.
void randomNumberTO(GameShell &shell, int k);
// buyPriceKfunc: sets and shows the offer's price from its current rating.
void buyPriceFunc(GameShell &shell, int k);
// Adds the arena bonus while the offers are undrawn for this cycle, then
// shows all three offers' positions, names and ratings.
void stadionRankingFunction(GameShell &shell);

} // namespace rinkside::management
