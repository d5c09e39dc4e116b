/*
 * Checks the waiting times between coin gifts and requests to friends, and the download of the
 * send text. A completed request stamps one timer for each friend and, when no friend is left to
 * ask, a shared one for all; isCoolDownOver compares such a stamp with the clock. Stamps are whole
 * minutes kept in the settings, and the clock is set by the test.
 */
#include <gtest/gtest.h>

#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;

namespace {

class CoolDown : public SocialFixture {
protected:
    // The fixture's time is in seconds while stamps are in minutes, so it is divided once here.
    static constexpr int kMinute = static_cast<int>(kNow / 60);

    void scoresWith(int entries) {
        std::vector<Score> scores;
        // The list counts the player too, so two entries mean one friend.
        for (int i = 0; i < entries; ++i) scores.push_back(Score{std::to_string(i), "n", 1});
        sharedSyncHelper()->scores().replace(scores);
    }
    void completed(bool isSend, const std::string& ids) {
        ASSERT_TRUE(RecordingHost::callNative("handleRequestCompletedToAll", {isSend ? "true" : "false", ids}));
    }
    int key(const std::string& name) {
        // Reading the file again discards values that were only set in memory, so a stamp that was
        // not flushed shows up as 0.
        engine::Settings::getInstance()->reload();  // flushed, not only set
        return engine::Settings::getInstance()->getInt(name);
    }
};

TEST_F(CoolDown, ASendToTwoFriendsStartsTheirTimersAndTheAllTimer) {
    completed(true, "a:b");
    EXPECT_EQ(key("timer_send_coins_to_a"), kMinute);
    EXPECT_EQ(key("timer_send_coins_to_b"), kMinute);
    EXPECT_EQ(key("timer_send_coins_all"), kMinute);
    EXPECT_EQ(key("timer_request_coins_all"), 0);
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 1);
}

TEST_F(CoolDown, OneFriendUsesUpTheAllTimerOnlyWhenTheyAreThePlayersOnlyFriend) {
    struct Case {
        int scoreEntries;
        const char* ids;
        int allKey;
    };
    // A colon separates ids, and one at the end adds no friend: "a:" must behave like "a". With
    // two entries that friend is the only one and the shared timer starts; with three it stays 0.
    const Case cases[] = {{2, "a", kMinute}, {3, "a", 0}, {2, "a:", kMinute}, {3, "a:", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ids) + " with " + std::to_string(c.scoreEntries) + " entries");
        // The stamp of the previous round would otherwise still be there when the shared timer is
        // expected to be 0.
        engine::Settings::getInstance()->removeKey("timer_request_coins_all");
        events.clear();
        scoresWith(c.scoreEntries);
        completed(false, c.ids);
        EXPECT_EQ(key("timer_request_coins_to_a"), kMinute);
        EXPECT_EQ(key("timer_request_coins_all"), c.allKey);
        EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 1);
    }
}

TEST_F(CoolDown, WithoutAScoresListOneFriendPostsNothing) {
    completed(true, "a");
    EXPECT_EQ(key("timer_send_coins_to_a"), kMinute);
    // The friend's timer is stored all the same; only the notification depends on the list.
    EXPECT_EQ(eventCount("SCORE_LOADED_NOTIFICATION"), 0);
}

TEST_F(CoolDown, BlocksFor1440Minutes) {
    const std::string friendKey = SyncHelper::sendCoinsKeyFor("a");
    EXPECT_EQ(friendKey, "timer_send_coins_to_a");
    EXPECT_EQ(SyncHelper::requestCoinsKeyFor("a"), "timer_request_coins_to_a");
    EXPECT_TRUE(SyncHelper::isCoolDownOver(friendKey));  // never done
    sharedSyncHelper()->resetTimer(friendKey);
    EXPECT_FALSE(SyncHelper::isCoolDownOver(friendKey));
    // The wait ends on the full 1440th minute: 1439 minutes still block, 1440 do not.
    setNow(kNow + 1439 * 60);
    EXPECT_FALSE(SyncHelper::isCoolDownOver(friendKey));
    setNow(kNow + 1440 * 60);
    EXPECT_TRUE(SyncHelper::isCoolDownOver(friendKey));
}

TEST_F(CoolDown, SyncTextStoresTheTextOfASuccessfulDownloadOnly) {
    sharedSyncHelper()->syncText();
    EXPECT_TRUE(recording->requests().empty()) << "no storage endpoint set";

    engine::Settings::getInstance()->setString(SyncHelper::STORAGE_ENDPOINT_KEY, "http://store.test/bucket");
    recording->respond("http://store.test/bucket/send.text", 200, "Send me coins!");
    sharedSyncHelper()->syncText();
    frame();
    ASSERT_EQ(recording->requests().size(), 1u);
    EXPECT_EQ(recording->requests()[0].readTimeoutSeconds, 600);
    engine::Settings::getInstance()->reload();
    EXPECT_EQ(engine::Settings::getInstance()->getString("send-text"), "Send me coins!");

    recording->respond("http://store.test/bucket/send.text", 404, "gone");
    sharedSyncHelper()->syncText();
    frame();
    // The body of the 404 answer must not replace the text stored earlier.
    EXPECT_EQ(engine::Settings::getInstance()->getString("send-text"), "Send me coins!");
}

}  // namespace

namespace {

TEST_F(CoolDown, AStampFromTheFutureBlocksForAtMostOneCoolDown) {
    struct Case {
        int minutesAhead;  // how far the stamp lies ahead of the clock
        bool over;
    };
    // A stamp may lie ahead when the clock was set back. Up to 1440 minutes ahead it still blocks;
    // from 1441 it counts as over, or a stamp a year ahead would block for more than a year.
    const Case cases[] = {{0, false}, {1, false}, {1440, false}, {1441, true}, {60 * 24 * 365, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAhead);
        engine::Settings::getInstance()->setInt("timer_send_coins_to_a", kMinute + c.minutesAhead);
        EXPECT_EQ(SyncHelper::isCoolDownOver("timer_send_coins_to_a"), c.over);
    }
}

}  // namespace
