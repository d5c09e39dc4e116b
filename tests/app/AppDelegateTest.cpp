/*
 * Takes an app delegate through launch, background and foreground as a phone would, and checks
 * what each step leaves in the screen state, the director and the recorded audio calls. Each test
 * begins with launch, which gives the director its frame size first, because the app derives its
 * screen class, art folder and scale from that size.
 */
#include "app/AppDelegate.h"

#include "desktop/HostAutomation.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/jni/JniSupport.h"
#include "engine/nodes/Scene.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class AppDelegateTest : public testsupport::GameTest {
protected:
    void launch(float width, float height) {
        engine::Director::getInstance()->setFrameSize(width, height);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }

    std::vector<std::string> audioCalls() const {
        std::vector<std::string> kinds;
        for (const auto& entry : audio->log().entries()) kinds.push_back(entry.kind);
        return kinds;
    }

    AppDelegate app;
};

TEST_F(AppDelegateTest, LaunchSetsTheScreenClassFolderAndScaleFromTheFrame) {
    // The visible width is 640, so the height is 2340 * 640 / 1080 = 1386.67. The scale factor
    // sets the folder's 1600 against the same 640: 1600 / 640 = 2.5.
    launch(1080, 2340);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(ScreenState::current().screenClass(), SCREEN_1136);
    EXPECT_TRUE(ScreenState::current().isTallScreen());
    EXPECT_FLOAT_EQ(director->getVisibleSize().width, 640);
    EXPECT_NEAR(director->getVisibleSize().height, 1386.67, 0.01);
    EXPECT_THAT(engine::FileUtils::getInstance()->getSearchPaths(), ElementsAre("w1600"));
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2.5f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getTag(), 0);
}

TEST_F(AppDelegateTest, ANarrowFrameGetsTheSmallFolder) {
    engine::FileUtils::getInstance()->setSearchPaths({"old", "paths"});
    // Fitting the width alone would give a height of 1280 * 640 / 800 = 1024, yet 1048 units are
    // visible here. The folder list is replaced, not extended, so the old paths are gone.
    launch(800, 1280);
    EXPECT_EQ(ScreenState::current().screenClass(), SCREEN_1048);
    EXPECT_FALSE(ScreenState::current().isTallScreen());
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getVisibleSize().height, 1048);
    EXPECT_THAT(engine::FileUtils::getInstance()->getSearchPaths(), ElementsAre("w800"));
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), 1.25f);
}

TEST_F(AppDelegateTest, GoingToTheBackgroundLetsListenersSaveBeforeTheAudioPauses) {
    launch(1080, 1920);
    engine::Director* director = engine::Director::getInstance();
    std::vector<std::string> audioAtEvent;
    bool loopStoppedAtEvent = false;
    // The flag starts false, so its check also proves that the listener ran; an empty audio list
    // alone would not.
    director->getEventDispatcher()->addCustomEventListener("GOING_BACKGROUND", [&](engine::EventCustom*) {
        audioAtEvent = audioCalls();
        loopStoppedAtEvent = !director->isAnimationRunning();
    });

    app.applicationDidEnterBackground();
    EXPECT_TRUE(loopStoppedAtEvent);
    EXPECT_TRUE(audioAtEvent.empty());
    EXPECT_THAT(audioCalls(), ElementsAre("pauseAll"));

    int eventsAfter = 0;
    director->getEventDispatcher()->addCustomEventListener("GOING_BACKGROUND",
                                                           [&](engine::EventCustom*) { ++eventsAfter; });
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimationRunning());
    EXPECT_THAT(audioCalls(), ElementsAre("pauseAll", "resumeAll"));
    EXPECT_EQ(eventsAfter, 0);
}

TEST_F(AppDelegateTest, HostCallbacksArriveThroughTheFrameLoopOnGameTime) {
    launch(1080, 1920);
    ASSERT_TRUE(HostAutomation::useBackend("demo"));
    PCStartPurchase(1);  // the demo store answers after one second
    engine::Director* director = engine::Director::getInstance();
    // 59 frames make 0.983 seconds, just short of the store's answer. The 120 frames in the
    // background must not deliver it, and the first frame after the return is the sixtieth in the
    // foreground.
    for (int frame = 0; frame < 59; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25);

    app.applicationDidEnterBackground();
    for (int frame = 0; frame < 120; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25) << "no callback while in the background";

    app.applicationWillEnterForeground();
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 125);
    // The backend is chosen through a static call, not held by the fixture, so it is switched back
    // by hand.
    HostAutomation::useBackend("recording");
}

}  // namespace
