/*
 * Checks that messages, scores and friends turn into plist values and back without loss. The
 * expected maps spell out the stored keys, so renaming a key fails here before it can make saved
 * files unreadable. Reading gives an optional, which is empty when an entry is no record of the
 * type asked for.
 */
#include <gtest/gtest.h>

#include "social/Friend.h"
#include "social/Message.h"
#include "social/Score.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Sets only what the kinds share; each test fills in the fields its kind stores and leaves the
// others at their defaults.
Message made(Message::Kind kind) {
    Message message;
    message.kind = kind;
    message.id = "fb:req:77";
    return message;
}

// Every kind as it is stored: exactly these keys, integers as integers.
TEST(Records, EachMessageKindKeepsItsStoredKeysAndReadsBackTheSame) {
    Message gift = made(Message::Kind::FreeCoins);
    gift.senderId = "7";
    gift.senderName = "Ann Lee";
    gift.coins = 5;
    Message ask = made(Message::Kind::Ask);
    ask.senderId = "7";
    ask.senderName = "Ann";
    ask.pos = 37;
    Message card = made(Message::Kind::AppCard);
    card.text = "Try";
    card.iconUrl = "https://i/x";
    card.storeLink = "market://x";
    card.otherStoreLink = "amzn://x";
    // Each kind has its own set of keys: coins belong to the gift and a position to the ask, while
    // the card has neither a sender nor a name.
    const std::pair<Message, ValueMap> cases[] = {
        {gift, {{"type", Value("free_coins")}, {"messageId", Value("fb:req:77")}, {"fbId", Value("7")},
                {"name", Value("Ann Lee")}, {"coins", Value(5)}}},
        {ask, {{"type", Value("ask")}, {"messageId", Value("fb:req:77")}, {"fbId", Value("7")},
               {"name", Value("Ann")}, {"pos", Value(37)}}},
        {card, {{"type", Value("app_card")}, {"messageId", Value("fb:req:77")}, {"message", Value("Try")},
                {"iconURL", Value("https://i/x")}, {"gplayLink", Value("market://x")},
                {"amazonLink", Value("amzn://x")}}},
        {Message::dailyRewardNotice(),
         {{"type", Value("claim_reward")}, {"messageId", Value("claim_reward")},
          {"message", Value("Your Daily Reward coins are now available!")}}},
    };
    for (const auto& [message, stored] : cases) {
        SCOPED_TRACE(stored.at("type").asString());
        // Whole values are compared, so a missing key, an extra key or a 5 stored as text makes
        // this fail.
        EXPECT_EQ(message.toValue(), Value(stored));
        auto read = Message::fromValue(Value(stored));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, message);
    }
}

// Four entries to refuse: a bare string, a map without a type, a type the game does not know, and
// a type that is a number.
TEST(Records, EntriesThatAreNoMessageReadAsNothing) {
    for (const Value& entry : {Value("free_coins"), Value(ValueMap{{"fbId", Value("7")}}),
                               Value(ValueMap{{"type", Value("new_kind")}}), Value(ValueMap{{"type", Value(3)}})}) {
        EXPECT_FALSE(Message::fromValue(entry).has_value());
    }
}

TEST(Records, FriendsAndScoresKeepTheirKeys) {
    const Score score{"7", "Ann", 12};
    EXPECT_EQ(score.toValue(), Value(ValueMap{{"fbId", Value("7")}, {"name", Value("Ann")}, {"score", Value(12)}}));
    // An empty optional never equals a score, so this also shows that the entry was read.
    EXPECT_EQ(Score::fromValue(score.toValue()), score);
    const Friend person{"8", "Bo"};
    EXPECT_EQ(person.toValue(), Value(ValueMap{{"fbId", Value("8")}, {"name", Value("Bo")}}));
    EXPECT_EQ(Friend::fromValue(person.toValue()), person);
    EXPECT_FALSE(Score::fromValue(Value(4)).has_value());
}

}  // namespace
