// The rating and price bands of the transfer market, at their bounds.
#include <gtest/gtest.h>

#include "management/offer_draws.h"
#include "management/sale_prices.h"

namespace {

using namespace rinkside::management;

// The bonus is 20 for each step of arena rating. It is checked apart from the band, whose limits
// do not include it.
TEST(OfferBands, RatingBandPerArenaRating) {
    struct Case {
        double arena, low, high, bonus;
    };
    // Madison's band starts where Polar's does and spans 151 values.
    const Case cases[] = {{0, 150, 250, 0},  {1, 200, 300, 20}, {2, 250, 350, 40},
                          {3, 300, 400, 60}, {4, 350, 450, 80}, {5, 350, 500, 100}};
    for (const Case &c : cases) {
        EXPECT_EQ(ratingBand(c.arena).low, c.low) << c.arena;
        EXPECT_EQ(ratingBand(c.arena).high, c.high) << c.arena;
        EXPECT_EQ(arenaBonus(c.arena), c.bonus) << c.arena;
    }
}

// Ratings come in pairs around a bound, such as 149 and 150, to show that the new row starts on
// the bound itself.
TEST(OfferBands, PriceRowBeginsAtItsBound) {
    struct Case {
        double rating, lowest, highest;
    };
    const Case cases[] = {{99, 100, 599},    {100, 200, 1199},  {149, 200, 1199},  {150, 300, 3299},  {199, 300, 3299},
                          {200, 400, 5399},  {249, 400, 5399},  {250, 400, 10399}, {299, 400, 10399}, {300, 400, 15399},
                          {399, 400, 15399}, {400, 400, 20399}, {600, 400, 20399}};
    for (const Case &c : cases) {
        // Draws of 0 and just under 1 reach the two ends of a row. For rating 100 that is 200 and
        // 200 + 999 = 1199.
        EXPECT_EQ(offerPrice(c.rating, 0.0), c.lowest) << c.rating;
        EXPECT_EQ(offerPrice(c.rating, 0.99999999), c.highest) << c.rating;
    }
}

// Sale rows start at 0 whatever the rating, so only the top end moves: rating 150 has 300 prices,
// 0 to 299.
TEST(SaleBands, PriceRowBeginsAtItsBound) {
    struct Case {
        double rating, highest;
    };
    const Case cases[] = {{0, 99},    {99, 99},   {100, 199},  {149, 199},  {150, 299},  {200, 499},
                          {250, 999}, {299, 999}, {300, 1499}, {399, 1499}, {400, 2999}, {600, 2999}};
    for (const Case &c : cases) {
        EXPECT_EQ(salePrice(c.rating, 0.0), 0) << c.rating;
        EXPECT_EQ(salePrice(c.rating, 0.99999999), c.highest) << c.rating;
    }
}

} // namespace
