/*
 * Checks which picture name the home screen rules return for a mood value and for an amount of
 * money, with values on both sides of the band edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/home.h"

struct Band {
    double value;
    const char *picture;
};

// Zero has a picture of its own; 5 and up share the top one, -5 and down the bottom one, so -40
// still finds a picture.
TEST(HomePictures, MoodBands) {
    const Band cases[] = {{7, "M1_mc"},  {6, "M1_mc"},  {5, "M1_mc"},  {4, "M2_mc"},  {3, "M2_mc"},
                          {2, "M3_mc"},  {1, "M3_mc"},  {0, "M4_mc"},  {-1, "M5_mc"}, {-2, "M5_mc"},
                          {-3, "M6_mc"}, {-4, "M6_mc"}, {-5, "M7_mc"}, {-6, "M7_mc"}, {-40, "M7_mc"}};
    for (const Band &b : cases)
        EXPECT_EQ(std::string(rinkside::moodPicture(b.value)), b.picture) << b.value;
}

// An edge belongs to the band above it: 1999 gives M77_mc, 2000 gives M66_mc.
TEST(HomePictures, MoneyBandsAreClosedBelowAndOpenAbove) {
    const Band cases[] = {{0, "M77_mc"},    {1999, "M77_mc"}, {2000, "M66_mc"}, {2999, "M66_mc"},  {3000, "M55_mc"},
                          {3999, "M55_mc"}, {4000, "M44_mc"}, {5000, "M44_mc"}, {5999, "M44_mc"},  {6000, "M33_mc"},
                          {7999, "M33_mc"}, {8000, "M22_mc"}, {9999, "M22_mc"}, {10000, "M11_mc"}, {1e9, "M11_mc"}};
    for (const Band &b : cases)
        EXPECT_EQ(std::string(rinkside::moneyPicture(b.value)), b.picture) << b.value;
}
