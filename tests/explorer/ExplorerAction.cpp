/*
 * Turns explorer actions into text, reads them from raw bytes and lists the amounts by which coins
 * may change. Kinds and table arguments out of range are reduced by modulo instead of being
 * refused. kGiveCoins serves both sides: giveCoinsAmount picks what is given, and coinAmounts
 * lists the same values as allowed.
 */
#include "explorer/ExplorerAction.h"

#include <array>

#include "dialogs/HintChoose.h"
#include "profile/DailyRewardSchedule.h"

namespace {

constexpr std::array<int, 3> kGiveCoins = {5, 10, 50};
// What a friend's gift and the house's first-start gift pay when claimed.
constexpr std::array<int, 1> kGiftClaims = {5};
// These repeat by hand what the game pays out; an amount missing here can make a correct payment
// look like a broken ledger.
constexpr std::array<int, 5> kPacks = {100, 250, 750, 2000, 5000};
constexpr int kOneTimeReward = 30;  // a tweet, a share
constexpr int kLoginReward = 10;

// Indexed by Kind, so the entries must keep the enum's order and number. The same holds for
// kHostNames and HostEvent.
const char* const kKindNames[] = {"tap node",  "tap point", "double tap", "back",       "background",
                                  "foreground", "host",      "clock move", "wait",       "kill and restart",
                                  "writes fail", "writes work"};
const char* const kHostNames[] = {"consent prompt", "video reward", "purchase", "give coins", "friend gift",
                                  "friend asks for help", "solve finished", "restore", "open messages",
                                  "open friends", "tweet", "share", "login"};

}  // namespace

std::string ExplorerAction::describe() const {
    const auto kindIndex = static_cast<size_t>(kind) % static_cast<size_t>(Kind::Count);
    std::string text = kKindNames[kindIndex];
    switch (static_cast<Kind>(kindIndex)) {
        case Kind::TapNode: return text + " " + std::to_string(a);
        case Kind::TapPoint: return text + " " + std::to_string(a) + " " + std::to_string(b);
        case Kind::DoubleTap: return text + " " + std::to_string(a) + " gap " + std::to_string(b);
        case Kind::Host:
            return text + " " + kHostNames[a % static_cast<uint32_t>(HostEvent::Count)] + " " + std::to_string(b);
        case Kind::ClockMove:
        case Kind::Wait: return text + " " + std::to_string(a);
        case Kind::WritesFail: return text + (a % 2 ? " (read-only)" : " (full)");
        default: return text;
    }
}

std::vector<ExplorerAction> ExplorerAction::fromBytes(const uint8_t* data, size_t size) {
    std::vector<ExplorerAction> actions;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        ExplorerAction action;
        // There are twelve kinds, so a byte of 14 becomes 2, which is DoubleTap.
        action.kind = static_cast<Kind>(data[i] % static_cast<uint8_t>(Kind::Count));
        action.a = data[i + 1];
        action.b = data[i + 2];
        actions.push_back(action);
    }
    return actions;
}

std::vector<int> ExplorerAction::coinAmounts() {
    std::vector<int> amounts;
    // Prices are negated because a hint takes coins away.
    for (HintChoose::Type type : {HintChoose::TYPE_EXPOSE, HintChoose::TYPE_REMOVE, HintChoose::TYPE_SOLVE})
        amounts.push_back(-HintChoose::priceOf(type));
    amounts.insert(amounts.end(), kPacks.begin(), kPacks.end());
    amounts.insert(amounts.end(), kGiveCoins.begin(), kGiveCoins.end());
    amounts.insert(amounts.end(), kGiftClaims.begin(), kGiftClaims.end());
    amounts.push_back(kOneTimeReward);
    amounts.push_back(kLoginReward);
    // Days count from 1, and the last day is included.
    for (int day = 1; day <= DailyRewardSchedule::DAYS; ++day) amounts.push_back(DailyRewardSchedule::coinsForDay(day));
    return amounts;
}

// An argument of 4 gives index 1, which is 10 coins.
int ExplorerAction::giveCoinsAmount(uint32_t b) { return kGiveCoins[b % kGiveCoins.size()]; }

std::ostream& operator<<(std::ostream& os, const ExplorerAction& action) { return os << action.describe(); }
