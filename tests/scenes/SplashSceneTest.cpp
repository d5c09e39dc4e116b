/*
 * Follows the splash from launch to the scene after it: home, or the terms when they are
 * unanswered or were asked for meanwhile. launch() stops on the splash, finishLoads() delivers
 * what it waits for, and two frames then bring the next scene; launchPastSplash() does the whole
 * way. Settings and the inbox file stand in for an earlier run, so they are written before the
 * launch.
 */
#include <filesystem>

#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"
#include "scenes/PrivacyScene.h"
#include "scenes/SceneTest.h"
#include "scenes/SplashScene.h"
#include "social/Inbox.h"
#include "social/StoredList.h"

namespace {

using SplashSceneTest = SceneTest;

TEST_F(SplashSceneTest, FirstStartHasTheHouseGiftInTheInboxBeforeTheHomeSceneShows) {
    launch();
    EXPECT_EQ(sceneTag(), SplashScene::kSceneTag);
    EXPECT_FALSE(GameHelper::sharedGame()->splashFinished);
    finishLoads();
    // The inbox is read before any further frame runs, which proves that the gift is stored before
    // the home scene can show it.
    const engine::ValueVector messages = StoredList(Inbox::kFileName, Inbox::kRootKey).read();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].asValueMap().at("messageId").asString(), "twk_free_coins");
    EXPECT_EQ(messages[0].asValueMap().at("coins").asInt(), 5);

    frame();
    frame();
    EXPECT_EQ(sceneTag(), 1);
    EXPECT_TRUE(GameHelper::sharedGame()->splashFinished);
}

TEST_F(SplashSceneTest, AnInboxFromAnEarlierRunGetsNoSecondGift) {
    const StoredList inbox(Inbox::kFileName, Inbox::kRootKey);
    // An empty list is enough to mark an earlier run: the gift depends on the inbox having been
    // written, not on it holding messages.
    inbox.write({});
    launchPastSplash();
    EXPECT_TRUE(inbox.read().empty());
    EXPECT_EQ(sceneTag(), 1);
}

TEST_F(SplashSceneTest, UnansweredTermsFromAnEarlierRunComeFirstAgain) {
    engine::Settings::getInstance()->setBool("show_terms", true);
    launchPastSplash();
    EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
}

TEST_F(SplashSceneTest, AConsentRequestDuringTheSplashLeadsToTheTermsScene) {
    launch();
    ASSERT_TRUE(testsupport::RecordingHost::callNative("handlePromptConsent"));
    // During the splash the request is only noted. The flag is cleared once the terms scene has
    // taken its place.
    EXPECT_TRUE(GameHelper::sharedGame()->consentPromptPending);
    finishLoads();
    frame();
    frame();
    EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
    EXPECT_FALSE(GameHelper::sharedGame()->consentPromptPending);
    EXPECT_FALSE(dynamic_cast<PrivacyScene*>(running()->getChildren().at(0))->isConsentMode());
}

TEST_F(SplashSceneTest, AConsentRequestAfterTheSplashPushesTheTermsSceneOverHome) {
    launchPastSplash();
    ASSERT_EQ(sceneTag(), 1);
    ASSERT_TRUE(testsupport::RecordingHost::callNative("handlePromptConsent"));
    frame();
    EXPECT_EQ(sceneTag(), PrivacyScene::kSceneTag);
    // Home stays on the stack beneath the terms, so the count is two.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 2u);
}

TEST_F(SplashSceneTest, TheBackKeyQuitsAtOnce) {
    launch();
    back();
    EXPECT_TRUE(endRequested());
}

TEST_F(SplashSceneTest, TheGearsTurnWhileTheSheetsLoad) {
    launch();
    engine::Node* brain = running()->getChildren().at(0)->getChildren().at(1);
    ASSERT_EQ(brain->getChildrenCount(), 2u);
    // Only the actions: a frame would also deliver the loads and end the splash.
    engine::Director::getInstance()->getActionManager()->update(1.0f);
    EXPECT_NEAR(brain->getChildren()[0]->getRotation(), 45, 0.01);
    // The second gear turns faster by the factor 1 / 0.8, so one second takes it to 56.25 degrees
    // while the first reaches 45.
    EXPECT_NEAR(brain->getChildren()[1]->getRotation(), 45 / 0.8, 0.01);
}

}  // namespace
