/*
 * Delivers account, score and friend data through the game's native callbacks, as the Java host
 * would, and checks what reaches the settings, the stored lists, the events, the message boxes and
 * the HTTP requests. Most tests pass JSON to RecordingHost::callNative and read the result back
 * with storedList or eventCount. Storing a list requests no pictures, so tests that expect
 * requests call showAvatars first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/media/Image.h"
#include "social/AvatarFiles.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::HostCall;
using testsupport::RecordingHost;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Values follow from the index, so scoresJson(2) holds ids 100 and 101 with scores 0 and 10, and a
// count of 0 gives "[]". The "extra" field stands for data the store must drop.
std::string scoresJson(int count) {
    std::string json = "[";
    for (int i = 0; i < count; ++i) {
        if (i) json += ",";
        json += "{\"id\":\"" + std::to_string(100 + i) + "\",\"score\":" + std::to_string(i * 10) +
                ",\"name\":\"Friend " + std::to_string(i) + "\",\"extra\":true}";
    }
    return json + "]";
}

class SocialStore : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Set after the base set-up, so nothing done there can replace it; the expected graph URLs
        // below start with this address.
        engine::Settings::getInstance()->setString(SyncHelper::GRAPH_ENDPOINT_KEY, "http://graph.test");
    }
};

TEST_F(SocialStore, SavesTheAccount) {
    // The emoji takes a surrogate pair in a Java string and four bytes in UTF-8, so a wrong
    // conversion on the way through JNI would show here.
    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {"42", "Zoë 😀"}));
    engine::Settings::getInstance()->reload();  // what was flushed, not only what is in memory
    EXPECT_EQ(engine::Settings::getInstance()->getString("fbId"), "42");
    EXPECT_EQ(engine::Settings::getInstance()->getString("fbName"), "Zoë 😀");
}

TEST_F(SocialStore, FiveFriendsAreStoredInOrderWithTheirAvatarsRequested) {
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scoresJson(5)}));

    engine::ValueVector scores = storedList("scores.plist", "scores");
    ASSERT_EQ(scores.size(), 5u);
    EXPECT_EQ(scores[0], message({{"fbId", "100"}, {"name", "Friend 0"}, {"score", 0}}));
    // Index 4 gives id 100 + 4 and score 4 * 10. Ids are kept as text but scores as numbers.
    EXPECT_EQ(scores[4], message({{"fbId", "104"}, {"name", "Friend 4"}, {"score", 40}}));
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 1);
    // Five entries are not yet enough, whatever the achievement's name suggests; the test with six
    // gets the call.
    EXPECT_THAT(RecordingHost::calls("completeAchievement"), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(folder + "avatars"));
    EXPECT_TRUE(recording->requests().empty()) << "only the rows shown ask for their pictures";

    showAvatars();
    ASSERT_EQ(recording->requests().size(), 4u) << "four at a time";
    // The fifth request appears only after the first four have had a chance to finish.
    settle();
    ASSERT_EQ(recording->requests().size(), 5u);
    const auto first = recording->requests()[0];
    EXPECT_EQ(first.url, "http://graph.test/100/picture?width=100&height=100");
    EXPECT_EQ(first.tag, folder + "avatars/100.jpg");
    EXPECT_EQ(first.connectTimeoutSeconds, 300);
    EXPECT_EQ(first.readTimeoutSeconds, 600);
}

TEST_F(SocialStore, SixFriendsReportTheAchievementOnEveryDelivery) {
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scoresJson(6)}));
    // The same six entries again: the achievement is reported a second time, but the stored list
    // stays at six because a delivery does not append.
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scoresJson(6)}));
    EXPECT_THAT(RecordingHost::calls("completeAchievement"),
                ElementsAre(HostCall{"completeAchievement", {"I_Have_5_Friends"}},
                            HostCall{"completeAchievement", {"I_Have_5_Friends"}}));
    EXPECT_EQ(storedList("scores.plist", "scores").size(), 6u);
}

TEST_F(SocialStore, AnEmptyListKeepsTheOldScoresAndPostsNothing) {
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scoresJson(2)}));
    // An empty array is valid JSON, yet the two rows and the single event counted below both stem
    // from the first delivery.
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {"[]"}));
    EXPECT_EQ(storedList("scores.plist", "scores").size(), 2u);
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 1);
}

TEST_F(SocialStore, MalformedJsonShowsTheBoxAndWritesNothing) {
    for (const char* method : {"handleScoreDownloaded", "handleFriendsDownloaded", "handleAppCard"}) {
        // The text breaks off inside an object, so parsing fails. callNative still returns true,
        // as it reports only whether the call was made.
        ASSERT_TRUE(RecordingHost::callNative(method, {"[{\"id\": \"1\", "}));
    }
    // Well-formed but of the wrong shape: a list that is no list, a card without an id.
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {R"({"id": "1"})"}));
    ASSERT_TRUE(RecordingHost::callNative("handleAppCard", {R"({"title": "no id"})"}));
    // One box for each bad delivery: three broken texts and two of the wrong shape.
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0], std::make_pair(std::string("Unknown friends"), std::string("Error!")));
    EXPECT_FALSE(fileExists("scores.plist"));
    EXPECT_FALSE(fileExists("friends.plist"));
    EXPECT_FALSE(fileExists("messages.plist"));
    EXPECT_TRUE(recording->requests().empty());
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION") + eventCount("MESSAGES_UPDATED_NOTIFICATION"), 0);
}

TEST_F(SocialStore, AFriendWhosePictureIsSavedIsNotFetchedAgain) {
    AvatarFiles::ensureFolder();
    // Ids 100 to 102 are delivered, and this file on disk takes 101 out of the requests. It must
    // exist before the rows are shown.
    ASSERT_TRUE(engine::Image(4, 4).saveJpeg(folder + "avatars/101.jpg"));
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scoresJson(3)}));
    showAvatars();
    EXPECT_THAT(requestedUrls(), ElementsAre("http://graph.test/100/picture?width=100&height=100",
                                             "http://graph.test/102/picture?width=100&height=100"));
}

TEST_F(SocialStore, InvitableFriendsAreStoredAndTheirPicturesFetchedFromTheirOwnAddress) {
    // One entry with a picture address, one without and one lacking an id: the first two are
    // stored, and only the first leads to a request.
    const std::string json = R"([
        {"id": "7", "name": "Ann", "picture": {"data": {"url": "http://pics.test/ann.jpg"}}},
        {"id": "8", "name": "Bob"},
        {"name": "no id"}
    ])";
    ASSERT_TRUE(RecordingHost::callNative("handleFriendsDownloaded", {json}));
    EXPECT_THAT(storedList("friends.plist", "friends"),
                ElementsAre(message({{"fbId", "7"}, {"name", "Ann"}}), message({{"fbId", "8"}, {"name", "Bob"}})));
    showAvatars();
    // Bob has no picture address and gets no request at all, not even one to the graph endpoint.
    EXPECT_THAT(requestedUrls(), ElementsAre("http://pics.test/ann.jpg"));
    EXPECT_EQ(recording->requests()[0].tag, folder + "avatars/7.jpg");
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 0);
}

TEST_F(SocialStore, AnIdThatWouldLeaveTheAvatarFolderIsFetchedUnderItsEncodedName) {
    // Used unencoded, this id would turn the path "avatars/../../escape" into one that climbs out
    // of the avatar folder.
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded",
                                          {R"([{"id": "../../escape", "score": 1, "name": "Eve"}])"}));
    showAvatars();
    ASSERT_EQ(recording->requests().size(), 1u);
    const auto transfer = recording->requests()[0];
    EXPECT_EQ(transfer.tag, folder + "avatars/" + AvatarFiles::fileNameFor("../../escape"));
    EXPECT_EQ(transfer.tag.find(".."), std::string::npos);
    // Nor can it change which picture the graph endpoint is asked for.
    EXPECT_EQ(transfer.url, "http://graph.test/..%2F..%2Fescape/picture?width=100&height=100");
}

}  // namespace

namespace {

// Unlike malformed JSON, an array without a usable id is passed over silently: no box, no event,
// and both lists stay as they were.
TEST_F(SocialStore, AListWithNoUsableIdKeepsTheStoredOne) {
    ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {scoresJson(2)}));
    ASSERT_TRUE(RecordingHost::callNative("handleFriendsDownloaded", {R"([{"id": "7", "name": "Ann"}])"}));
    const engine::ValueVector scores = storedList("scores.plist", "scores");
    const engine::ValueVector friends = storedList("friends.plist", "friends");
    // Drops the event of the first score delivery, so the count at the end covers only the loop.
    events.clear();
    // Ids given as numbers do not count as ids. They match stored ones but carry other names and
    // scores, so an overwrite would be noticed.
    for (const char* json : {R"([{"id": 100, "score": 1, "name": "A"}, {"id": 101, "score": 2, "name": "B"}])",
                             R"([{"name": "no id"}, 7, "x", null])"}) {
        SCOPED_TRACE(json);
        ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {json}));
        ASSERT_TRUE(RecordingHost::callNative("handleFriendsDownloaded", {json}));
        EXPECT_EQ(storedList("scores.plist", "scores"), scores);
        EXPECT_EQ(storedList("friends.plist", "friends"), friends);
    }
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 0);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
