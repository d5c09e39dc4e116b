/*
 * Checks that the clock can be fixed, driven by a function or returned to system time.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::Clock;

namespace {

TEST(Clock, TestsCanFixOrDriveTheTimeAndGiveItBack) {
    Clock::setFixed(1700000000);
    EXPECT_EQ(Clock::now(), 1700000000);
    int64_t t = 5;
    Clock::setSource([&t] { return t; });
    t = 72005;
    EXPECT_EQ(Clock::now(), 72005);
    // Gives back the system clock, and drops the source before the local t it refers to is gone.
    Clock::setSource(nullptr);
    int64_t system = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(Clock::now()), static_cast<double>(system), 2);
}

}  // namespace
