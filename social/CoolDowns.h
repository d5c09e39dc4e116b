#pragma once

#include <string>
#include <vector>

// The 24-hour cool-downs of sending and requesting coins. Each key of the settings store
// holds the minute (counted since 1970) of the last completed action; 0 or missing means
// never.
class CoolDowns {
public:
    static constexpr int kMinutes = 1440;
    static constexpr const char* kSendAllKey = "timer_send_coins_all";
    static constexpr const char* kRequestAllKey = "timer_request_coins_all";

    // "timer_send_coins_to_<id>" and "timer_request_coins_to_<id>".
    static std::string sendKeyFor(const std::string& id);
    static std::string requestKeyFor(const std::string& id);
    // Whether the settings key is one of the cool-downs (of a friend or of all).
    static bool isTimerKey(const std::string& key);

    // Whether the action of the key may run now: never done, or done `minutes` or more
    // minutes ago. A stamp more than `minutes` ahead of the clock (the clock was set back, or
    // a copy restored) cannot be a real action and counts as over.
    static bool isOver(const std::string& key, int minutes = kMinutes);
    // Whole minutes since 1970.
    static int currentMinute();
    // Stamps every key with the current minute and flushes the store once.
    static void start(const std::vector<std::string>& keys);
};
