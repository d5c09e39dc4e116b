/*
 * Keeps cool-downs as minute stamps in the settings store: start() writes them and isOver()
 * compares them with the clock.
 */
#include "social/CoolDowns.h"

#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/storage/Settings.h"

std::string CoolDowns::sendKeyFor(const std::string& id) { return "timer_send_coins_to_" + id; }

std::string CoolDowns::requestKeyFor(const std::string& id) { return "timer_request_coins_to_" + id; }

bool CoolDowns::isTimerKey(const std::string& key) {
    // Matches the prefix only, which covers both the "all" keys and the "to_" keys.
    return key.rfind("timer_send_coins_", 0) == 0 || key.rfind("timer_request_coins_", 0) == 0;
}

bool CoolDowns::isOver(const std::string& key, int minutes) {
    const int64_t stamp = engine::Settings::getInstance()->getInt(key, 0);
    if (stamp == 0) return true;
    const int64_t elapsed = static_cast<int64_t>(currentMinute()) - stamp;
    // With 1440 minutes, an elapsed time of 1439 still blocks and 1440 is over; a stamp 1440 ahead
    // blocks, and 1441 ahead is over.
    return elapsed >= minutes || -elapsed > minutes;
}

int CoolDowns::currentMinute() { return static_cast<int>(engine::Clock::now() / 60); }

void CoolDowns::start(const std::vector<std::string>& keys) {
    engine::Settings& settings = *engine::Settings::getInstance();
    const int now = currentMinute();
    for (const std::string& key : keys) settings.setInt(key, now);
    settings.flush();
}
