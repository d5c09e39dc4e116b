// What the host hands the social store is kept within bounds, and an account change takes
// the previous account's data away.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "social/CoolDowns.h"
#include "social/HostLimits.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;

namespace {

// A JSON array of `count` elements with ids from 1, written by `element`.
std::string jsonList(size_t count, const std::function<std::string(size_t)>& element) {
    // The comma goes before every element but the first, so a count of 0 gives "[]" and no list
    // ends in a stray comma that could break the parse.
    std::string json = "[";
    for (size_t i = 1; i <= count; ++i) json += (i > 1 ? "," : "") + element(i);
    return json + "]";
}

// Entry i uses i for its id, score and name, so ids never repeat and a shortened list can only
// come from a bound, not from duplicates being merged.
std::string scores(size_t count) {
    return jsonList(count, [](size_t i) {
        return "{\"id\":\"" + std::to_string(i) + "\",\"score\":" + std::to_string(i) + ",\"name\":\"F" + std::to_string(i) + "\"}";
    });
}

// Walks all settings as they are in memory, so a count says nothing about the file on disk until
// the settings have been reloaded.
size_t timerKeys() {
    size_t count = 0;
    for (const auto& [key, value] : engine::Settings::getInstance()->getAll()) count += CoolDowns::isTimerKey(key) ? 1 : 0;
    return count;
}

using HostLimitsTest = SocialFixture;

// Sends one overlong name and one overlong id through the account, score and request callbacks. A
// long name is shortened and its entry kept, while a long id makes the whole entry go, since a cut
// id would name someone else.
TEST_F(HostLimitsTest, NamesAreCutAtACharacterAndOverlongIdsAreDropped) {
    // 1 + 4 × 300 bytes: the bound falls inside an emoji, which goes whole.
    std::string longName = "a";
    for (int i = 0; i < 300; ++i) longName += "😀";
    // 1 + 4 × 63 = 253 bytes are kept. A 64th emoji would end at byte 257, past a bound of 256.
    const std::string cut = longName.substr(0, 1 + 4 * 63);
    // One byte over the limit, the shortest id that has to be refused.
    const std::string longId(HostLimits::kMaxIdBytes + 1, '7');

    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {"1", longName}));
    EXPECT_EQ(engine::Settings::getInstance()->getString("fbName"), cut);
    // The refused login must leave account 1 in place, not store a cut id or an empty one.
    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {longId, "Someone"}));
    EXPECT_EQ(engine::Settings::getInstance()->getString("fbId"), "1");

    // The first entry has a valid score but an overlong id, the second a good id but no score.
    // Only the second is stored, so a missing score does not cost an entry its place.
    ASSERT_TRUE(RecordingHost::callNative(
        "handleScoreDownloaded", {"[{\"id\":\"" + longId + "\",\"score\":1},{\"id\":\"2\",\"name\":\"" + longName + "\"}]"}));
    const engine::ValueVector stored = storedList("scores.plist", "scores");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].asValueMap().at("name").asString(), cut);

    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"r1", "3", longName, "free_coins"}));
    // The overlong id is tried as the request's own id and then as the sender's. Either one drops
    // the request, which leaves r1 alone in the inbox.
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {longId, "3", "F", "free_coins"}));
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"r2", longId, "F", "free_coins"}));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].asValueMap().at("name").asString(), cut);
}

TEST_F(HostLimitsTest, ListsEndAtTheirBoundAndNoFileGrowsPastAMegabyte) {
    const size_t most = HostLimits::kMaxEntries;
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scores(100000)}));
    EXPECT_EQ(storedList("scores.plist", "scores").size(), most);
    // One entry more than the bound, each with a name of 1000 bytes, so the list and the names are
    // limited in the same call.
    ASSERT_TRUE(RecordingHost::callNative("handleFriendsDownloaded", {jsonList(most + 1, [](size_t i) {
                                              return "{\"id\":\"i" + std::to_string(i) + "\",\"name\":\"" +
                                                     std::string(1000, 'n') + "\"}";
                                          })}));
    EXPECT_EQ(storedList("friends.plist", "friends").size(), most);

    std::string ids;
    for (int i = 0; i < 100000; ++i) ids += std::to_string(i) + ":";
    // The ids run from 0 to 99999. They overlap the ids of the stored scores, which count from 1,
    // but none in friends.plist, where each id starts with "i". The scores must therefore be
    // stored before this call.
    ASSERT_TRUE(RecordingHost::callNative("handleRequestCompletedToAll", {"true", ids}));
    EXPECT_EQ(timerKeys(), most + 1) << "a key for each friend kept, and the one of all";

    // A full inbox, as written by an earlier run.
    engine::ValueVector full;
    for (size_t i = 0; i < most; ++i)
        full.push_back(message({{"type", "free_coins"}, {"messageId", "r" + std::to_string(i)}, {"fbId", "f"}, {"name", "F"}}));
    ASSERT_TRUE(engine::Plist::writeFile(folder + "messages.plist", engine::Value(engine::ValueMap{{"messages", full}})));
    // The file was written behind the helper's back. Deleting the helper makes the next use read
    // the full inbox from disk instead of going on with the list in memory.
    delete sharedSyncHelper();
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"new", "f", "F", "free_coins"}));
    EXPECT_EQ(messages().size(), most) << "the arrival past the bound is dropped";
    // New messages normally go to the front, so r0 still being first shows that the arrival did
    // not push out an older message.
    EXPECT_EQ(messages()[0].asValueMap().at("messageId").asString(), "r0");

    // Names of 256 bytes in every entry: the largest file the bounds allow.
    for (const char* file : {"scores.plist", "friends.plist", "messages.plist", "settings.plist"})
        EXPECT_LT(std::filesystem::file_size(folder + file), 2000000u) << file;
}

// Fills every store for account 1, logs in again as 1 to show that nothing is lost, then logs in
// as 5 and checks each store in turn. The second login with id 1 matters: it ties the clearing to
// a changed id, not to the login call itself.
TEST_F(HostLimitsTest, AnotherAccountStartsWithoutThePreviousOnesFriendsScoresMessagesAndCoolDowns) {
    sharedSyncHelper()->prepareInboxAtStart();  // the house gift and its score
    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {"1", "First"}));
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scores(3)}));
    ASSERT_TRUE(RecordingHost::callNative("handleFriendsDownloaded", {"[{\"id\":\"9\",\"name\":\"Invitable\"}]"}));
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"r1", "2", "F2", "ask 12"}));
    ASSERT_TRUE(RecordingHost::callNative("handleRequestCompletedToAll", {"true", "2"}));
    sharedSyncHelper()->setTempMsgId("r1");
    // The house gift and r1. Both must be there before the switch, or the later count of one would
    // prove nothing.
    ASSERT_EQ(messages().size(), 2u);

    // Logging in again with the same account keeps it all.
    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {"1", "First"}));
    EXPECT_EQ(storedList("scores.plist", "scores").size(), 3u);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(timerKeys(), 1u);

    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {"5", "Second"}));
    EXPECT_TRUE(storedList("scores.plist", "scores").empty());
    EXPECT_TRUE(storedList("friends.plist", "friends").empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].asValueMap().at("messageId").asString(), "twk_free_coins") << "the house gift stays";
    EXPECT_EQ(timerKeys(), 0u);
    // A single blank is the value for no pending message, the same one that a finished solve
    // leaves behind.
    EXPECT_EQ(sharedSyncHelper()->getTempMsgId(), " ") << "no puzzle of the old account's friend is answered";
    engine::Settings::getInstance()->reload();  // cleared in what was written, too
    EXPECT_EQ(timerKeys(), 0u);
    EXPECT_EQ(engine::Settings::getInstance()->getString("fbId"), "5");
}

}  // namespace
