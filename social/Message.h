#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

// One message of the inbox, as "messages.plist" keeps it: a dictionary holding "type",
// "messageId" and the keys of its kind (integers as integers, the rest as strings).
struct Message {
    enum class Kind {
        FreeCoins,     // "free_coins": "fbId", "name", "coins"
        RequestCoins,  // "request_coins": "fbId", "name"
        Ask,           // "ask": "fbId", "name", "pos"
        Solved,        // "solved": "fbId", "name", "pos"
        AppCard,       // "app_card": "message", "iconURL", "gplayLink", "amazonLink"
        ClaimReward,   // "claim_reward": "message"
    };

    static constexpr const char* kHouseId = "twk";
    static constexpr const char* kHouseName = "Tallowick";
    // What a friend's gift is worth, whatever the host says.
    static constexpr int kFriendGiftCoins = 5;

    Kind kind = Kind::FreeCoins;
    std::string id;          // "messageId"
    std::string senderId;    // "fbId"
    std::string senderName;  // "name"
    int coins = 0;           // "coins"
    int pos = 0;             // "pos": the friend's level position
    std::string text;        // "message": the card's title, or the daily-reward notice
    std::string iconUrl;     // "iconURL"
    std::string storeLink;   // "gplayLink"
    std::string otherStoreLink;  // "amazonLink"

    // The gift the house gives on a first start.
    static Message houseGift(int coins);
    // The notice that a daily reward can be claimed.
    static Message dailyRewardNotice();
    // A social-network request, its kind read from the data text ("free_coins",
    // "request_coins", or holding "ask" or "solved" followed by one separator and a position).
    // Nothing when the data names no kind or carries no usable position.
    static std::optional<Message> fromRequest(const std::string& requestId, const std::string& senderId,
                                              const std::string& senderName, const std::string& data);

    engine::Value toValue() const;
    // Nothing for an entry that is no dictionary or whose "type" names no kind: nothing could
    // show it or act on it. Missing keys read as "" or 0.
    static std::optional<Message> fromValue(const engine::Value& entry);

    bool operator==(const Message& other) const;
    bool operator!=(const Message& other) const { return !(*this == other); }
};
