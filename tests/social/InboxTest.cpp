/*
 * Drives the inbox through the host callbacks and the shared helper, then checks messages.plist,
 * the scores, the settings and the counted events. Requests and app cards come in through the
 * recording host, are put at the front of the list and written to disk, and each stored change
 * posts one update event. The helper keeps its list in memory, so a test that changes the file by
 * hand has to do so before the helper first reads it, or delete the helper to force a new read.
 * Daily rewards depend on the fixed clock, which the tests move by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/storage/StoredFiles.h"
#include "profile/DailyRewardSchedule.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds shorthands for sending a friend's request and for building the dictionary it should be
// stored as. The checks read the file, not the helper's memory, so they also prove that the write
// took place.
class Inbox : public SocialFixture {
protected:
    // A failed assertion in here ends only this method and not the calling test, which then goes
    // on and reports its own failures as well.
    void receive(const std::string& requestId, const std::string& sender, const std::string& data) {
        ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {requestId, sender, "Name " + sender, data}));
    }
    // Fills in what receive("req", "7", ...) leads to, so a case lists only what its data decides:
    // the type and, where there is one, the coins or the position. The id, sender and name here
    // must stay in step with that call.
    static engine::Value fromFriend(std::initializer_list<std::pair<const std::string, engine::Value>> kind) {
        engine::ValueMap entries(kind);
        entries["fbId"] = engine::Value("7");
        entries["name"] = engine::Value("Name 7");
        entries["messageId"] = engine::Value("req");
        return engine::Value(entries);
    }
    // Reads the file again at each call and looks at index 0, the newest message.
    std::string first(const char* key) const { return messages().at(0).asValueMap().at(key).asString(); }
};

// Pairs the data string of a request with the full dictionary expected in the file.
struct RequestCase {
    const char* data;
    engine::Value stored;  // Null: nothing is stored
};

TEST_F(Inbox, ClassifiesRequestDataFirstMatchWins) {
    // The cases fix the order of the tests and how a position is read. "solved ask:3" counts as
    // "ask" though "solved" comes first in the text, and its position is 0, not 3. "ask:x" has no
    // number and also gives 0, whereas a bare "ask" stores nothing.
    const RequestCase cases[] = {
        {"free_coins", fromFriend({{"type", "free_coins"}, {"coins", 5}})},
        // A kind the game does not know could never be shown or acted on: not stored.
        {"free_coins1", engine::Value()},
        {"request_coins", fromFriend({{"type", "request_coins"}})},
        {"ask:37", fromFriend({{"type", "ask"}, {"pos", 37}})},
        {"solved:12", fromFriend({{"type", "solved"}, {"pos", 12}})},
        {"solved ask:3", fromFriend({{"type", "ask"}, {"pos", 0}})},
        {"ask:x", fromFriend({{"type", "ask"}, {"pos", 0}})},
        {"ask: +8", fromFriend({{"type", "ask"}, {"pos", 8}})},
        {"hello", engine::Value()},
        // Too short to carry a position, or a position no puzzle has: nothing is stored.
        {"ask", engine::Value()},
        {"solved", engine::Value()},
        {"ask:-3", engine::Value()},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.data);
        // The file goes first and the helper after it, so the new helper finds no inbox. In the
        // other order it could pick up the message of the case before, and the checks for exactly
        // one message or no file would fail.
        std::filesystem::remove(folder + "messages.plist");
        delete sharedSyncHelper();  // reads the inbox afresh
        events.clear();
        receive("req", "7", c.data);
        if (c.stored.isNull()) {
            EXPECT_FALSE(fileExists("messages.plist"));
            EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 0);
        } else {
            EXPECT_THAT(messages(), ElementsAre(c.stored));
            EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 1);
        }
    }
}

TEST_F(Inbox, IgnoresThePlayersOwnRequests) {
    // The account has to be saved before the request arrives, because the sender is compared with
    // the stored id, 7 in both calls.
    ASSERT_TRUE(RecordingHost::callNative("handleSaveFBAccount", {"7", "Me"}));
    receive("req", "7", "free_coins");
    EXPECT_FALSE(fileExists("messages.plist"));
    EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 0);
}

TEST_F(Inbox, StoresNewestFirstWithoutDroppingDuplicates) {
    receive("r1", "7", "free_coins");
    receive("r2", "8", "request_coins");
    // The same request id a second time is stored as an entry of its own, so code that deletes by
    // id can still find another message with that id afterwards.
    receive("r2", "8", "request_coins");
    auto stored = messages();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].asValueMap().at("messageId").asString(), "r2");
    EXPECT_EQ(stored[2].asValueMap().at("messageId").asString(), "r1");
    EXPECT_EQ(sharedSyncHelper()->getNoOfPendingMessages(), 3);
}

TEST_F(Inbox, StoresAppCardsAndFetchesTheirIcon) {
    const std::string card = R"({"id": "card1", "title": "Try Words", "iconURL": "http://icons.test/w.png",
                                 "gplayLink": "market://w", "amazonLink": "amzn://w"})";
    ASSERT_TRUE(RecordingHost::callNative("handleAppCard", {card}));
    // The card's "id" is stored as "messageId" and its "title" as "message"; the icon and store
    // links keep their names.
    EXPECT_THAT(messages(), ElementsAre(message({{"messageId", "card1"},
                                                 {"type", "app_card"},
                                                 {"message", "Try Words"},
                                                 {"iconURL", "http://icons.test/w.png"},
                                                 {"gplayLink", "market://w"},
                                                 {"amazonLink", "amzn://w"}})));
    EXPECT_THAT(requestedUrls(), ElementsAre("http://icons.test/w.png"));
    // The request's tag carries the path the picture is to be saved under, which is how the answer
    // finds its file. The icon is named after the card's id.
    EXPECT_EQ(recording->requests()[0].tag, folder + "avatars/card1.jpg");
    EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 1);
}

// Walks the clock through one reward window, which opens at kNow + 120 and lasts 72000 seconds, or
// 20 hours. The times just before and at each end are tried, since an error of one second would
// show only there.
TEST_F(Inbox, FirstStartGivesTheHouseGiftAndTheFirstRewardTwoMinutesLater) {
    SyncHelper* inbox = sharedSyncHelper();
    inbox->prepareInboxAtStart();
    EXPECT_THAT(messages(), ElementsAre(message({{"type", "free_coins"},
                                                 {"name", "Tallowick"},
                                                 {"fbId", "twk"},
                                                 {"coins", 5},
                                                 {"messageId", "twk_free_coins"}})));
    EXPECT_THAT(storedList("scores.plist", "scores"),
                ElementsAre(message({{"score", 1}, {"name", "Tallowick"}, {"fbId", "twk"}})));
    EXPECT_EQ(engine::Settings::getInstance()->getInt("nextRewardScheduledTime"), kNow + 120);
    EXPECT_EQ(engine::Settings::getInstance()->getInt("nextRewardScheduledDay"), 1);
    EXPECT_FALSE(inbox->isRewardClaimable());

    setNow(kNow + 119);
    EXPECT_FALSE(inbox->isRewardClaimable());
    setNow(kNow + 120);
    inbox->prepareInboxAtStart();  // the next launch
    // The house gift is not given again at the second launch, so the two messages are the gift and
    // the new notice in front of it.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(first("type"), "claim_reward");
    EXPECT_EQ(first("message"), "Your Daily Reward coins are now available!");

    // Each launch replaces the notice while the window is open.
    inbox->prepareInboxAtStart();
    EXPECT_EQ(messages().size(), 2u);
    // The last second of the window, then past it: the streak restarts 20 hours on.
    setNow(kNow + 120 + 71999);
    EXPECT_TRUE(inbox->isRewardClaimable());
    setNow(kNow + 120 + 72000);
    inbox->prepareInboxAtStart();
    EXPECT_EQ(messages().size(), 1u);
    // The first two steps add up to the time of this launch, so the new wait counts from the
    // launch and not from the missed reward. The single message left is the gift, as the expired
    // notice has been taken out.
    EXPECT_EQ(engine::Settings::getInstance()->getInt("nextRewardScheduledTime"), kNow + 120 + 72000 + 72000);
}

TEST_F(Inbox, DeletesOnlyTheNewestDailyNotice) {
    SyncHelper* inbox = sharedSyncHelper();
    inbox->addDailyRewardClaimMessage();
    receive("between", "7", "request_coins");
    inbox->addDailyRewardClaimMessage();
    events.clear();
    // The list is notice, "between", notice, newest first. One call takes out the front notice and
    // leaves the older one, so clearing several notices takes several calls.
    inbox->deleteExpiredDailyRewardsMessages();
    auto stored = messages();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].asValueMap().at("messageId").asString(), "between");
    EXPECT_EQ(stored[1].asValueMap().at("type").asString(), "claim_reward");
    EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 1);
}

TEST_F(Inbox, DeletesTheFirstMatchAndNothingWhenNoneMatches) {
    SyncHelper* inbox = sharedSyncHelper();
    // Newest first, the list becomes a (ask 4), b (solved 5), a (solved 4). The ids and positions
    // repeat on purpose, so that each delete has a wrong candidate to pass over.
    receive("a", "7", "solved:4");
    receive("b", "7", "solved:5");
    receive("a", "7", "ask:4");
    events.clear();

    // A delete that finds nothing must not post an event.
    inbox->deleteMessageWithId("nope");
    inbox->deleteSolvedMessageWithPos(9);
    EXPECT_EQ(messages().size(), 3u);
    EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 0);

    // Takes the oldest entry, which leaves the "ask" as the only "a". The next delete removes that
    // one, and b remains after two events.
    inbox->deleteSolvedMessageWithPos(4);  // the "solved" one, not the "ask" with the same pos
    inbox->deleteMessageWithId("a");        // the newest with that id
    auto stored = messages();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].asValueMap().at("messageId").asString(), "b");
    EXPECT_EQ(eventCount("MESSAGES_UPDATED_NOTIFICATION"), 2);
}

TEST_F(Inbox, AMissingInboxCountsAsEmpty) {
    EXPECT_EQ(sharedSyncHelper()->getNoOfPendingMessages(), 0);
    sharedSyncHelper()->deleteMessageWithId("x");
    // Deleting from an inbox that does not exist must not create an empty file.
    EXPECT_FALSE(fileExists("messages.plist"));
}

TEST_F(Inbox, AnUnreadableInboxIsKeptAsideNotOverwritten) {
    // Breaks off inside the array, so the parser cannot finish it.
    const std::string damaged = "<?xml version=\"1.0\"?><plist><dict><key>messages</key><array><dict>";
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(folder + "messages.plist", damaged));
    receive("new", "7", "free_coins");
    std::string kept;
    // The damaged bytes are moved to the ".corrupt" name before the new message is written, so
    // nothing is lost for good.
    ASSERT_TRUE(engine::FileUtils::readFile(folder + "messages.plist.corrupt", kept));
    EXPECT_EQ(kept, damaged);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(Inbox, AListOfTheWrongTypeIsKeptAsideToo) {
    // The file parses well, but the value under "scores" is a string. It gets the same treatment
    // as a file that cannot be parsed.
    engine::ValueMap root{{"scores", engine::Value("not a list")}};
    ASSERT_TRUE(engine::Plist::writeFile(folder + "scores.plist", engine::Value(root)));
    EXPECT_TRUE(sharedSyncHelper()->scores().records().empty());
    EXPECT_TRUE(fileExists("scores.plist.corrupt"));
}

}  // namespace

namespace {

TEST_F(Inbox, TheHouseGiftIsGivenOncePerInstallEvenWhenTheInboxIsLost) {
    sharedSyncHelper()->prepareInboxAtStart();
    ASSERT_EQ(messages().size(), 1u);
    // Drops the values in memory, so the flag read next must have come from disk. It lives in the
    // settings because the inbox itself may be lost.
    engine::Settings::getInstance()->reload();
    EXPECT_TRUE(engine::Settings::getInstance()->getBool(SyncHelper::HOUSE_GIFT_GIVEN_KEY));

    // The unreadable inbox comes first, and the copy set aside in that pass is still there for the
    // check after the loop.
    for (bool corrupt : {true, false}) {
        SCOPED_TRACE(corrupt ? "unreadable inbox" : "no inbox");
        if (corrupt) {
            ASSERT_TRUE(engine::FileUtils::writeFileAtomically(folder + "messages.plist", "<plist><dict><key>"));
        } else {
            std::filesystem::remove(folder + "messages.plist");
        }
        // Without a new helper, the list in memory would hide what happened to the file.
        delete sharedSyncHelper();  // the next start
        sharedSyncHelper()->prepareInboxAtStart();
        EXPECT_EQ(sharedSyncHelper()->getNoOfPendingMessages(), 0);
        EXPECT_FALSE(fileExists("messages.plist"));
    }
    EXPECT_TRUE(fileExists("messages.plist.corrupt"));
}

}  // namespace

namespace {

TEST_F(Inbox, AnArrivalWhileNothingCanBeWrittenIsKeptAndWrittenOnceWritesWork) {
    // The disk is full: the message stays in memory and waits to be written.
    engine::FileUtils::setWriteProbe([](const std::string&) { return ENOSPC; });
    receive("kept", "7", "free_coins");
    EXPECT_EQ(sharedSyncHelper()->getNoOfPendingMessages(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "messages.plist"));

    engine::FileUtils::setWriteProbe({});
    // No new message arrives in between, so it is the retry alone that brings the waiting list to
    // disk.
    EXPECT_TRUE(engine::StoredFiles::retry());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(first("messageId"), "kept");
}

TEST_F(Inbox, AFolderInTheFilesPlaceIsMovedAsideAndTheFileWritten) {
    // The inner folder keeps the outer one from being empty, and a file cannot simply be renamed
    // over a folder. The check at the end shows that the content moved along with it.
    std::filesystem::create_directories(folder + "messages.plist/in-the-way");
    receive("kept", "7", "request_coins");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(first("messageId"), "kept");
    EXPECT_TRUE(std::filesystem::exists(folder + "messages.plist.corrupt/in-the-way"));
}

}  // namespace
