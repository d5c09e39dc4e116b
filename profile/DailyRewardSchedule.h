#pragma once

#include <cstdint>

// The five-day streak of daily rewards, kept in three integer keys of the settings store.
// Times are whole seconds since 1970 truncated to 32 bits, as the keys hold them. A reward is
// claimable while T <= now < T + WINDOW_SECONDS; once that window has passed unclaimed the
// streak starts again at day 1.
class DailyRewardSchedule {
public:
    static constexpr const char* TIME_KEY = "nextRewardScheduledTime";
    static constexpr const char* DAY_KEY = "nextRewardScheduledDay";
    static constexpr const char* LAST_DAY_KEY = "lastClaimedForDay";

    static constexpr int WINDOW_SECONDS = 72000;
    static constexpr int FIRST_WINDOW_DELAY_SECONDS = 120;
    static constexpr int REMINDER_DELAY_SECONDS = 144000;
    static constexpr int DAYS = 5;

    enum class State { Waiting, Claimable, Missed };

    // Coins paid on streak day 1..5 (10, 15, 20, 25, 30); 0 for any other day.
    static int coinsForDay(int day);
    // The clock's time as the keys store it.
    static int32_t now();
    // now() + seconds, computed without overflow and truncated like now().
    static int32_t fromNow(int seconds);
    static State stateAt(int32_t scheduledTime, int32_t now);

    // The stored values; a missing key reads as 0.
    static int32_t scheduledTime();
    static int lastClaimedDay();
    // The streak day the next claim pays, and so the one the card announces: the stored next
    // day, or day 1 when the key is missing or holds a day outside 1..5 (a damaged key pays
    // as day 1 rather than nothing).
    static int dayToClaim();

    static bool isClaimable();
    // Writes T = newTime, next day 1, last day 0, and flushes: a fresh streak.
    static void restart(int32_t newTime);
};
