#include "HelpSceneTest.h"
#include "desktop/HostAutomation.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "host/HostCalls.h"
#include "scenes/HomeScene.h"
#include "social/SyncHelper.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;

namespace {

// The demo host's friends who asked for help with 37 and who solved the player's 12.
const char* const kAsking = "100000000000004";
const char* const kSolver = "100000000000005";

}  // namespace

// The desktop's demo host end to end: its friends' messages open the help scene from the
// social overlay, and a sent solution comes back confirmed.
class HelpSceneDemoHost : public HelpSceneTest {
protected:
    void SetUp() override {
        HelpSceneTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("social.plist");
        ASSERT_TRUE(HostAutomation::useBackend("demo"));
    }
    void TearDown() override {
        HostAutomation::useBackend("recording");
        HelpSceneTest::TearDown();
    }

    engine::Node* running() const { return engine::Director::getInstance()->getRunningScene(); }

    void goToHome() {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(HomeScene::createScene());
        } else {
            director->runWithScene(HomeScene::createScene());
        }
        advance(1.0f / 60);
    }

    // The host opens the messages tab; the player taps the row's button.
    void openMessage(const std::string& caption) {
        ASSERT_TRUE(RecordingHost::callNative("handleShowMessagesWindow"));
        advance(0.3f);
        tapLabel(running(), caption);
        advance(0.3f + 0.25f + 0.1f);
        ASSERT_NE(help(), nullptr) << "no help scene after " << caption;
    }
};

TEST_F(HelpSceneDemoHost, AFriendsAskIsSolvedAndSentAndTheirSolutionIsShown) {
    PCStartSYNCFriends();
    RecordingHost::pump(1.0);
    goToHome();

    openMessage("Help");
    HelpScene* scene = help();
    EXPECT_EQ(scene->getMode(), SOLVE_FOR_FRIEND);
    EXPECT_EQ(scene->getLevel(), 37);
    EXPECT_EQ(scene->getFriendId(), kAsking);
    for (const std::string& id : fixturePuzzle(37).images) placeTile(id);
    ASSERT_TRUE(scene->getButton()->isVisible());
    tap(centreOf(scene->getButton()));
    advance(1.0f / 60);
    const std::string asked = scene->getMessageId();

    // The demo network delivers the answer a second later.
    RecordingHost::pump(0.5);
    EXPECT_TRUE(helpIsRunning());
    RecordingHost::pump(0.6);
    advance(0.3f);
    EXPECT_FALSE(helpIsRunning());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getTag(), HomeScene::kSceneTag);
    EXPECT_EQ(sharedSyncHelper()->getTempMsgId(), " ");
    EXPECT_THAT(storedMessageIds(), testing::Not(testing::Contains(asked)));

    openMessage("View");
    scene = help();
    EXPECT_EQ(scene->getMode(), VIEW_FRIEND_SOLUTION);
    EXPECT_EQ(scene->getLevel(), 12);
    EXPECT_EQ(scene->getFriendId(), kSolver);
    EXPECT_EQ(scene->board().getPlacedCount(), static_cast<int>(fixturePuzzle(12).images.size()));
    EXPECT_TRUE(scene->getButton()->isVisible());
}
