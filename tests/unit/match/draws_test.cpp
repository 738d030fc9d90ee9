// The band table at its limits and the bands each difference gives.
#include <gtest/gtest.h>

#include "match/draws.h"

namespace rinkside::match {
namespace {

// A difference and the boundary each of the two limit tables must give for it.
struct BoundaryCase {
    double d;
    int possession;
    int shot;
};

// The limit itself still belongs to its row, and the sign is ignored: 25 and -25 both give 110 for
// possession, 26 and -26 give 100. The two tables step at different places, so 76 lowers the shot
// boundary to 100 while possession stays at 90.
TEST(BandBoundary, RowsAreClosedAtTheirUpperLimitOnBothSides) {
    const BoundaryCase cases[] = {
        {1, 110, 110},    {25, 110, 110},    {-25, 110, 110}, {26, 100, 110}, {-26, 100, 110},
        {75, 90, 110},    {76, 90, 100},     {100, 90, 100},  {101, 80, 100}, {150, 80, 100},
        {151, 80, 90},    {300, 70, 80},     {301, 60, 70},   {550, 20, 40},  {551, 10, 40},
        {-550, 20, 40},   {-551, 10, 40},    {750, 10, 20},   {751, 10, 10},  {-751, 10, 10},
        {100000, 10, 10}, {-100000, 10, 10}, {675, 10, 30},   {676, 10, 20},  {500, 30, 50},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bandBoundary(c.d, kPossessionLimits), c.possession) << "possession d=" << c.d;
        EXPECT_EQ(bandBoundary(c.d, kShotLimits), c.shot) << "shot d=" << c.d;
    }
}

// The boundary splits 1 to 230 in two. At 25 it is 110: the club gets 111 to 230, and at -25 it
// gets 1 to 110. A difference of 0 has its own split after 114.
TEST(Bands, SignOfTheDifferenceDecidesWhichSideHasTheLargeBand) {
    struct Case {
        double d;
        double clubLow, clubHigh, oppLow, oppHigh;
    };
    const Case cases[] = {
        {0, 1, 114, 115, 230}, {25, 111, 230, 1, 110}, {-25, 1, 110, 111, 230}, {-26, 1, 100, 101, 230},
        {551, 11, 230, 1, 10}, {-551, 1, 10, 11, 230}, {-550, 1, 20, 21, 230},
    };
    for (const auto &c : cases) {
        Bands b = bandsFor(c.d, kPossessionLimits);
        EXPECT_EQ(b.club.low, c.clubLow) << c.d;
        EXPECT_EQ(b.club.high, c.clubHigh) << c.d;
        EXPECT_EQ(b.opponent.low, c.oppLow) << c.d;
        EXPECT_EQ(b.opponent.high, c.oppHigh) << c.d;
    }
}

TEST(Bands, EveryDrawLandsInExactlyOneBand) {
    for (double d : {-1000.0, -551.0, -26.0, -1.0, 0.0, 1.0, 25.0, 26.0, 551.0, 1000.0})
        for (int x = 1; x <= 230; ++x) {
            Bands b = bandsFor(d, kPossessionLimits);
            // Unequal answers mean exactly one side holds the draw, which rules out both a gap and
            // an overlap at the boundary.
            EXPECT_NE(inBand(x, b.club), inBand(x, b.opponent)) << "d=" << d << " x=" << x;
        }
}

// The random number is scaled by 230, cut down and raised by 1: 113.5 / 230 gives 113, then 114.
// The ends show that neither 0 nor 231 comes out.
TEST(Draw, CoversOneTo230) {
    EXPECT_EQ(drawOneTo230(0.0), 1);
    EXPECT_EQ(drawOneTo230(113.5 / 230), 114);
    EXPECT_EQ(drawOneTo230(0.999999), 230);
}

} // namespace
} // namespace rinkside::match
