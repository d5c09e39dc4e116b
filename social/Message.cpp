/*
 * Converts inbox messages between the Message struct and the dictionaries kept in storage, and
 * builds new ones from request data or fixed texts. The kKinds table gives the stored "type" word
 * for a kind and the kind for a word, so writing and reading share one spelling. carriesSender and
 * a switch on the kind then choose the further keys, once in toValue and once in fromValue. The
 * two must change together: a field handled in only one of them would not survive being saved and
 * loaded.
 */
#include "social/Message.h"

#include <climits>
#include <cstdlib>
#include <tuple>

#include "social/RecordField.h"

namespace {

struct KindName {
    Message::Kind kind;
    const char* type;
};

// A kind without a row here would be written with an empty "type", which matches no row when read
// back, so fromValue would refuse the entry.
const KindName kKinds[] = {
    {Message::Kind::FreeCoins, "free_coins"}, {Message::Kind::RequestCoins, "request_coins"},
    {Message::Kind::Ask, "ask"},              {Message::Kind::Solved, "solved"},
    {Message::Kind::AppCard, "app_card"},     {Message::Kind::ClaimReward, "claim_reward"},
};

const char* typeOf(Message::Kind kind) {
    for (const KindName& each : kKinds)
        if (each.kind == kind) return each.type;
    return "";
}

std::optional<Message::Kind> kindNamed(const std::string& type) {
    for (const KindName& each : kKinds)
        if (type == each.type) return each.kind;
    return std::nullopt;
}

// The decimal number at the start of text (after optional blanks and sign); 0 without digits.
long leadingInteger(const std::string& text) {
    // strtol stops at the largest or smallest long when the digits overflow, so the limits below
    // turn even a very long number into INT_MAX or INT_MIN.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

// The position carried by "ask" / "solved" data: the number after the word's own length
// plus one separator. Nothing when the text is too short to hold one or the number is
// negative, as no puzzle has such a position.
std::optional<int> positionAfter(const std::string& data, size_t prefixLength) {
    // substr throws when its start lies beyond the end, so shorter data has to leave here. With a
    // prefix of 4, "ask" (3 bytes) gives nothing, while "ask_12" leaves "12" and gives 12.
    if (data.size() < prefixLength) return std::nullopt;
    long position = leadingInteger(data.substr(prefixLength));
    if (position < 0) return std::nullopt;
    // The cast loses nothing, since leadingInteger has already limited the value to the range of
    // int.
    return static_cast<int>(position);
}

// App cards and reward notices come from no friend. toValue and fromValue both ask here, which
// keeps the written and the read sender keys alike.
bool carriesSender(Message::Kind kind) { return kind != Message::Kind::AppCard && kind != Message::Kind::ClaimReward; }

}  // namespace

Message Message::houseGift(int coins) {
    Message gift;
    gift.kind = Kind::FreeCoins;
    gift.id = "twk_free_coins";
    // The messages tab pays the stored number of coins only when the sender is the house; a gift
    // with another sender pays a fixed amount there.
    gift.senderId = kHouseId;
    gift.senderName = kHouseName;
    gift.coins = coins;
    return gift;
}

// Leaves the sender empty, because toValue writes no sender for this kind and one set here would
// be lost on saving.
Message Message::dailyRewardNotice() {
    Message notice;
    notice.kind = Kind::ClaimReward;
    notice.id = "claim_reward";
    notice.text = "Your Daily Reward coins are now available!";
    return notice;
}

std::optional<Message> Message::fromRequest(const std::string& requestId, const std::string& senderId,
                                            const std::string& senderName, const std::string& data) {
    Message message;
    // The two coin words must match the whole data, while "ask" and "solved" are searched for
    // within it, so the exact tests come first.
    if (data == "free_coins") {
        message.kind = Kind::FreeCoins;
        message.coins = kFriendGiftCoins;
    } else if (data == "request_coins") {
        message.kind = Kind::RequestCoins;
    } else {
        // "ask" wins when both words occur. The position is counted from the start of the data, 4
        // bytes for "ask" and its separator, 7 for "solved": "solved_7" leaves "7" and gives
        // position 7.
        const bool ask = data.find("ask") != std::string::npos;
        if (!ask && data.find("solved") == std::string::npos) return std::nullopt;
        auto position = positionAfter(data, ask ? 4 : 7);
        if (!position) return std::nullopt;
        message.kind = ask ? Kind::Ask : Kind::Solved;
        message.pos = *position;
    }
    message.id = requestId;
    message.senderId = senderId;
    message.senderName = senderName;
    return message;
}

engine::Value Message::toValue() const {
    engine::ValueMap entry{{"type", engine::Value(typeOf(kind))}, {"messageId", engine::Value(id)}};
    if (carriesSender(kind)) {
        entry["fbId"] = engine::Value(senderId);
        entry["name"] = engine::Value(senderName);
    }
    // Without a default case, compilers that warn about unhandled enum values point out a kind
    // that was added but not given its keys here.
    switch (kind) {
        case Kind::FreeCoins: entry["coins"] = engine::Value(coins); break;
        case Kind::Ask:
        case Kind::Solved: entry["pos"] = engine::Value(pos); break;
        case Kind::AppCard:
            entry["message"] = engine::Value(text);
            entry["iconURL"] = engine::Value(iconUrl);
            entry["gplayLink"] = engine::Value(storeLink);
            entry["amazonLink"] = engine::Value(otherStoreLink);
            break;
        case Kind::ClaimReward: entry["message"] = engine::Value(text); break;
        case Kind::RequestCoins: break;
    }
    return engine::Value(std::move(entry));
}

std::optional<Message> Message::fromValue(const engine::Value& entry) {
    if (entry.getType() != engine::Value::Type::Map) return std::nullopt;
    const engine::ValueMap& map = entry.asValueMap();
    const engine::Value& type = recordField(map, "type");
    // A missing "type" arrives as the Null value, so this test refuses it together with types
    // stored as something other than text.
    if (type.getType() != engine::Value::Type::String) return std::nullopt;
    auto kind = kindNamed(type.asString());
    if (!kind) return std::nullopt;
    Message message;
    message.kind = *kind;
    message.id = recordField(map, "messageId").asString();
    if (carriesSender(message.kind)) {
        message.senderId = recordField(map, "fbId").asString();
        message.senderName = recordField(map, "name").asString();
    }
    switch (message.kind) {
        case Kind::FreeCoins: message.coins = recordField(map, "coins").asInt(); break;
        case Kind::Ask:
        case Kind::Solved: message.pos = recordField(map, "pos").asInt(); break;
        case Kind::AppCard:
            message.text = recordField(map, "message").asString();
            message.iconUrl = recordField(map, "iconURL").asString();
            message.storeLink = recordField(map, "gplayLink").asString();
            message.otherStoreLink = recordField(map, "amazonLink").asString();
            break;
        case Kind::ClaimReward: message.text = recordField(map, "message").asString(); break;
        case Kind::RequestCoins: break;
    }
    return message;
}

bool Message::operator==(const Message& other) const {
    auto fields = [](const Message& m) {
        // The tuple holds references, so comparing copies no strings. A field left out here would
        // let two messages that differ only in it count as equal.
        return std::tie(m.kind, m.id, m.senderId, m.senderName, m.coins, m.pos, m.text, m.iconUrl, m.storeLink,
                        m.otherStoreLink);
    };
    return fields(*this) == fields(other);
}
