/*
 * Holds the player's profile in memory, loaded from the settings store when it is built, and
 * writes changes back as they are made. Setters that have a member update it before storing and
 * flushing, and several end by telling the host through PCSync. The ads flag is also copied to
 * AdsState, which the host calls consult. The day streak, the free-solve count and the
 * per-position expose flags have no member and are read from the store when needed.
 */
#include "profile/GameHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalogue/LevelHelper.h"
#include "engine/media/Audio.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "engine/base/Value.h"
#include "host/AdsState.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"

namespace {

GameHelper* gProfile = nullptr;

constexpr const char* kSound = "sound";
constexpr const char* kAds = "ads";
constexpr const char* kInvited = "fb-invited";
constexpr const char* kLogined = "fb-user";
constexpr const char* kTweeted = "tweeted";
constexpr const char* kCoins = "coins";
constexpr const char* kPushNotifications = "push-notifications";
constexpr const char* kSolvedWithoutHint = "solvedWithoutHint";
constexpr const char* kLastRemovedPos = "last_removed_pos";
constexpr const char* kPrevDayIncrementTime = "prevDayIncrementTime";
constexpr const char* kPlayedDayCountInRow = "playedDayCountInRow";
constexpr const char* kFreeSolveCount = "solved_puzzles_without_hints_for_free_solve_hint";
constexpr int kStartingCoins = 25;
// Above the threshold of 14 in isFreeSolveHintEnabled, so a new player has the free solve hint at
// once.
constexpr int kFreeSolveCountDefault = 15;
constexpr int kOneDay = 86400;
constexpr int kTwoDays = 172800;

engine::Settings* store() { return engine::Settings::getInstance(); }

void storeBool(const char* key, bool value) {
    store()->setBool(key, value);
    store()->flush();
}

void storeInt(const char* key, int value) {
    store()->setInt(key, value);
    store()->flush();
}

// The stored balance. One that is not a number (a damaged or foreign store) reads as a new
// player's rather than as none at all; one past the 32-bit range stops at its end.
int storedCoins() {
    const double coins = store()->getNumber(kCoins).value_or(kStartingCoins);
    // Clamped while still a double, because converting an out-of-range double to int is undefined;
    // 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string exposeKey(int position) { return "ad_used_to_expose_letter_" + std::to_string(position); }

}  // namespace

GameHelper* GameHelper::sharedGame() {
    if (!gProfile) gProfile = new GameHelper();
    return gProfile;
}

GameHelper::GameHelper()
    : _soundEnabled(store()->getBool(kSound, true)),
      _ads(store()->getBool(kAds, true)),
      _fbLogined(store()->getBool(kLogined, false)),
      _fbInvited(store()->getBool(kInvited, false)),
      _tweeted(store()->getBool(kTweeted, false)),
      _pushNotifications(store()->getBool(kPushNotifications, true)),
      _coins(storedCoins()),
      _solvedWithoutHint(store()->getInt(kSolvedWithoutHint, 0)),
      _lastRemovedPos(store()->getInt(kLastRemovedPos, -1)) {
    gProfile = this;
    AdsState::setAdsOn(_ads);
}

GameHelper::~GameHelper() {
    if (gProfile == this) gProfile = nullptr;
    AdsState::reset();
}

void GameHelper::setCoins(int coins) {
    _coins = coins;
    storeInt(kCoins, _coins);
}

void GameHelper::addCoins(int amount, bool notify) {
    // A balance past the 32-bit range would wrap to a negative one; it stops at the limit.
    const int64_t sum = static_cast<int64_t>(_coins) + amount;
    _coins = static_cast<int>(std::min<int64_t>(std::max<int64_t>(sum, std::numeric_limits<int>::min()),
                                                std::numeric_limits<int>::max()));
    // The balance is set and stored before the event is posted, so a listener already reads the
    // new one. Only the 32-bit limits hold it: spending 30 from 25 gives -5.
    storeInt(kCoins, _coins);
    if (notify) GameEvents::post(GameEvents::COINS_CHANGED);
    PCSync("coins", _coins);
}

std::string GameHelper::getCoinsGrouped() const {
    std::string digits = std::to_string(_coins);
    const size_t firstDigit = digits[0] == '-' ? 1 : 0;
    // Works from the right, so the commas put in do not move the digits still to be grouped:
    // 1234567 becomes 1234,567, then 1,234,567. The sign is not counted, so -123456 gives -123,456
    // with no comma after the minus.
    for (size_t i = digits.size(); i > firstDigit + 3; i -= 3) digits.insert(i - 3, ",");
    return digits;
}

void GameHelper::setSoundEnabled(bool enabled) {
    _soundEnabled = enabled;
    storeBool(kSound, enabled);
}

void GameHelper::setPushNotificationsEnabled(bool enabled) {
    PCSetPushEnabled(enabled);
    _pushNotifications = enabled;
    storeBool(kPushNotifications, enabled);
}

void GameHelper::setTweeted() {
    _tweeted = true;
    storeBool(kTweeted, true);
    PCSync("tweeted", 1);
}

void GameHelper::setFBInviteSuccess() {
    _fbInvited = true;
    storeBool(kInvited, true);
    // The host's key differs from the stored one, fb-invited; setFBLoginSuccess likewise stores
    // fb-user and syncs fb-logined.
    PCSync("fb-shared", 1);
}

void GameHelper::setFBLoginSuccess() {
    _fbLogined = true;
    storeBool(kLogined, true);
    PCSync("fb-logined", 1);
}

void GameHelper::setNoAd() {
    _ads = false;
    AdsState::setAdsOn(false);
    storeBool(kAds, false);
    PCSync("no-ads", 1);
}

void GameHelper::setLastLetterRemovedPos(int position) {
    _lastRemovedPos = position;
    storeInt(kLastRemovedPos, position);
}

void GameHelper::setSolvedWithoutCount(int count) {
    _solvedWithoutHint = count;
    storeInt(kSolvedWithoutHint, count);
    // Exact matches, so a count that jumps from 4 to 6 reports nothing for 5.
    if (count == 5) PCCompleteAchievement("Loves_Emojis");
    if (count == 10) PCCompleteAchievement("Emoji_Connoisseur");
    if (count == 15) PCCompleteAchievement("Emoji_Guru");
}

void GameHelper::checkPlayed5DaysInRow() {
    const int prev = store()->getInt(kPrevDayIncrementTime, 0);
    const auto now = static_cast<int32_t>(engine::Clock::now());
    int count = store()->getInt(kPlayedDayCountInRow, 0);
    // The difference is taken in 64 bits so that a clock far off cannot overflow it.
    const int64_t elapsed = static_cast<int64_t>(now) - prev;
    // Returns without moving the stored time, so the day is measured from the last counted step
    // and not from the last check. A clock set back gives a negative difference and also ends
    // here.
    if (prev != 0 && elapsed < kOneDay) return;
    // A gap of 200000 seconds starts again at 1, while one of 90000 turns 2 into 3. The first
    // check, with no stored time, takes the other branch and stores 1.
    if (prev != 0 && elapsed > kTwoDays) {
        count = 1;
    } else {
        count += 1;
        if (count == 5) {
            PCCompleteAchievement("On_The_Fifth_Day");
            count = 1;
        }
    }
    store()->setInt(kPlayedDayCountInRow, count);
    store()->setInt(kPrevDayIncrementTime, now);
    store()->flush();
}

bool GameHelper::isFreeVideoHintEnabled(const std::string& placement) {
    if (!PCIsVideoReady(placement.c_str())) return false;
    const int position = LevelHelper::sharedLevelHelper()->getPos();
    // The limits differ: an expose is free once per position for good, a remove is refused only at
    // the last position where one was made, and a solve needs enough counted puzzles.
    if (placement == "ExposeAnEmoji") return !isAdUsedToExposeLetter(position);
    if (placement == "RemoveEmoji") return _lastRemovedPos != position;
    if (placement == "SolveTheQuestion") return isFreeSolveHintEnabled();
    return false;
}

bool GameHelper::isAdUsedToExposeLetter(int position) const { return store()->getBool(exposeKey(position), false); }

void GameHelper::setAdUsedToExposeLetter(int position) { storeBool(exposeKey(position).c_str(), true); }

bool GameHelper::isFreeSolveHintEnabled() const {
    // After a reset to 0 it takes 15 counted puzzles; the count may go on past 15, and the hint
    // stays until the next reset.
    return store()->getInt(kFreeSolveCount, kFreeSolveCountDefault) > 14;
}

void GameHelper::incrSolvedPuzzlesCountForFreeSolveHint() {
    storeInt(kFreeSolveCount, store()->getInt(kFreeSolveCount, kFreeSolveCountDefault) + 1);
}

// Writes 0 rather than removing the key, since a missing key reads as 15 and would grant the hint
// again.
void GameHelper::resetSolvedPuzzlesCountForFreeSolveHint() { storeInt(kFreeSolveCount, 0); }
