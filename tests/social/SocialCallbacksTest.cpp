/*
 * Checks what the host's callbacks for a finished solve and for opening the messages and friends
 * windows do to the inbox, the settings and the events. A solve works through the message id held
 * by the shared helper, which has to be set before the callback. The messages window depends on
 * the tag of the running scene, so those tests put a scene in place first.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;

namespace {

class SocialCallbacks : public SocialFixture {
protected:
    // The Director takes a first scene and a replacement through different calls. The change
    // happens in the next frame, so a frame runs before the tag can count.
    void runSceneWithTag(int tag) {
        engine::Scene* scene = engine::Scene::create();
        scene->setTag(tag);
        if (engine::Director::getInstance()->getRunningScene()) {
            engine::Director::getInstance()->replaceScene(scene);
        } else {
            engine::Director::getInstance()->runWithScene(scene);
        }
        frame();
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    }
};

TEST_F(SocialCallbacks, SolveFinishedDeletesTheHelpMessageOnce) {
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"help-1", "7", "Ann", "ask:3"}));
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"other", "7", "Ann", "ask:4"}));
    sharedSyncHelper()->setTempMsgId("help-1");

    ASSERT_TRUE(RecordingHost::callNative("handleSolveFinished"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].asValueMap().at("messageId").asString(), "other");
    EXPECT_EQ(sharedSyncHelper()->getTempMsgId(), " ");
    EXPECT_EQ(eventCount("SOLVED_FINISHED_NOTIFICATION"), 1);

    // The first call left a blank as the id, which marks the solve as done. The repeat then
    // deletes nothing and posts nothing.
    ASSERT_TRUE(RecordingHost::callNative("handleSolveFinished"));
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(eventCount("SOLVED_FINISHED_NOTIFICATION"), 1);
}

TEST_F(SocialCallbacks, SolveFinishedBeforeAnyHelpPuzzleStillPostsTheEvent) {
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {"help-1", "7", "Ann", "ask:3"}));
    // An empty id means that no help puzzle was opened yet and differs from the blank set
    // afterwards: empty still lets the event through, a blank does not.
    ASSERT_EQ(sharedSyncHelper()->getTempMsgId(), "");
    ASSERT_TRUE(RecordingHost::callNative("handleSolveFinished"));
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(sharedSyncHelper()->getTempMsgId(), " ");
    EXPECT_EQ(eventCount("SOLVED_FINISHED_NOTIFICATION"), 1);
}

TEST_F(SocialCallbacks, TheMessagesWindowWaitsForTheSplashToEnd) {
    runSceneWithTag(0);
    ASSERT_TRUE(RecordingHost::callNative("handleShowMessagesWindow"));
    EXPECT_EQ(eventCount("SHOW_MESSAGES_WINDOW"), 0);
    // Reads the settings back from disk, so the request to open the window would also survive a
    // restart.
    engine::Settings::getInstance()->reload();
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("start-with-messages-window"));

    // Clears the flag left by the first half, so that the last check shows the callback itself did
    // not set it under tag 1.
    engine::Settings::getInstance()->removeKey("start-with-messages-window");
    runSceneWithTag(1);
    ASSERT_TRUE(RecordingHost::callNative("handleShowMessagesWindow"));
    EXPECT_EQ(eventCount("SHOW_MESSAGES_WINDOW"), 1);
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("start-with-messages-window"));
}

TEST_F(SocialCallbacks, TheFriendsWindowIsAskedForWhateverRuns) {
    // Uses tag 0, under which the messages window would have been put off.
    runSceneWithTag(0);
    ASSERT_TRUE(RecordingHost::callNative("handleShowFriendsWindow"));
    EXPECT_EQ(eventCount("SHOW_FRIENDS_WINDOW"), 1);
}

}  // namespace
