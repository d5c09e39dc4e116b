/*
 * Reads and writes the reward streak in the settings and works out from the clock whether a reward
 * can be claimed. isClaimable feeds the stored time and the current one to stateAt, which touches
 * no storage itself. restart replaces all three keys together.
 */
#include "profile/DailyRewardSchedule.h"

#include "engine/base/Clock.h"
#include "engine/storage/Settings.h"

namespace {

const int DAY_COINS[DailyRewardSchedule::DAYS] = {10, 15, 20, 25, 30};

engine::Settings& settings() { return *engine::Settings::getInstance(); }

}  // namespace

int DailyRewardSchedule::coinsForDay(int day) {
    if (day < 1 || day > DAYS) return 0;
    return DAY_COINS[day - 1];
}

int32_t DailyRewardSchedule::now() { return static_cast<int32_t>(engine::Clock::now()); }

int32_t DailyRewardSchedule::fromNow(int seconds) {
    return static_cast<int32_t>(static_cast<int64_t>(now()) + seconds);
}

DailyRewardSchedule::State DailyRewardSchedule::stateAt(int32_t scheduledTime, int32_t now) {
    // In 64 bits: a time near the end of the 32-bit range plus the window must not wrap.
    int64_t windowEnd = static_cast<int64_t>(scheduledTime) + WINDOW_SECONDS;
    // With a scheduled time of 1000 the window ends at 73000: 999 is Waiting, 1000 to 72999
    // Claimable, 73000 Missed. A missing key, read as 0, is Missed by any present-day clock.
    if (now >= windowEnd) return State::Missed;
    if (now < scheduledTime) return State::Waiting;
    return State::Claimable;
}

int32_t DailyRewardSchedule::scheduledTime() { return settings().getInt(TIME_KEY, 0); }

int DailyRewardSchedule::dayToClaim() {
    const int day = settings().getInt(DAY_KEY, 1);
    return day >= 1 && day <= DAYS ? day : 1;
}

int DailyRewardSchedule::lastClaimedDay() { return settings().getInt(LAST_DAY_KEY, 0); }

bool DailyRewardSchedule::isClaimable() { return stateAt(scheduledTime(), now()) == State::Claimable; }

void DailyRewardSchedule::restart(int32_t newTime) {
    settings().setInt(TIME_KEY, newTime);
    settings().setInt(DAY_KEY, 1);
    settings().setInt(LAST_DAY_KEY, 0);
    settings().flush();
}
