/*
 * Checks countdown text made from seconds: 33059 gives "09:10:59", and 101 hours stay in the hours
 * part instead of turning into days.
 */
#include <gtest/gtest.h>

#include "dialogs/DailyRewards.h"

namespace {

TEST(DailyRewardsCountdown, PadsEachPartBelowTenAndLetsHoursPassADay) {
    EXPECT_EQ(DailyRewards::formatCountdown(72000), "20:00:00");
    EXPECT_EQ(DailyRewards::formatCountdown(9), "00:00:09");
    EXPECT_EQ(DailyRewards::formatCountdown(120), "00:02:00");
    EXPECT_EQ(DailyRewards::formatCountdown(3600 * 9 + 60 * 10 + 59), "09:10:59");
    EXPECT_EQ(DailyRewards::formatCountdown(3600 * 101 + 1), "101:00:01");
}

}  // namespace
