/*
 * Drives the native callbacks by name and with text arguments, as the Java host would, then checks
 * what they leave behind in the profile, the settings, the sounds played, the notification node
 * and the recorded host calls. The profile, the settings, the director and the host log are shared
 * by the whole process, so tests that loop over cases put them back by hand before each case. The
 * order matters there: state is reset first, the callback is made next, and the checks come last.
 * Most of the call checks compare the full log, so an extra or misplaced call fails too.
 */
#include "callbacks/HostCallbacks.h"

#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "host/BannerBackdrop.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::HostCall;
using testsupport::RecordingHost;

// The callbacks as the Java host makes them: through the native methods of its class.
class HostCallbacksTest : public testsupport::GameTest {
protected:
    // Asks for the instance on each use instead of keeping it, because some tests delete the
    // profile between cases and a kept pointer would dangle.
    GameHelper* profile() { return GameHelper::sharedGame(); }

    // A failed ASSERT returns from this helper alone, not from the test that called it, so the
    // checks after it still run; the method name in the message tells which call was refused.
    void callNative(const std::string& method, const std::vector<std::string>& args = {}) {
        ASSERT_TRUE(RecordingHost::callNative(method, args)) << method;
    }

    // Counts only events sent after this call, so it has to come before the callback under test.
    // The listener writes into the fixture through the captured this.
    void countCoinEvents() {
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "COINS_CHANGED_NOTIFICATION", [this](engine::EventCustom*) { ++coinEvents; });
    }
    int coinEvents = 0;

    // Sets just the two sizes from which the backdrop height is worked out: frame pixels and
    // design units. No banner is asked for here; a test does that with PCShowAd or
    // BannerBackdrop::show.
    void showBanner(float frameHeight, float designHeight) {
        engine::Director::getInstance()->setFrameSize(1080, frameHeight);
        engine::Director::getInstance()->setDesignResolutionSize(640, designHeight);
    }
};

// Covers the packs that pay coins, one that pays none but still removes the ads (7), and numbers
// that are no pack (0 and -3). The sound is expected in each case, even where nothing is paid.
// Pack 2, for example, takes 25 coins to 275 and leaves isAd() false.
TEST_F(HostCallbacksTest, PurchasesPayTheirPackAndFromTwoUpRemoveTheAds) {
    struct Case {
        int pack;
        int coins;
        bool adsRemoved;
    };
    const Case cases[] = {{1, 100, false}, {2, 250, true}, {3, 750, true}, {4, 2000, true},
                          {5, 5000, true}, {7, 0, true},   {0, 0, false},  {-3, 0, false}};
    for (const Case& c : cases) {
        // The old profile goes before the settings are rewritten, so that the next use of
        // profile() starts from 25 coins with ads on, not from what the previous pack left.
        delete GameHelper::sharedGame();
        engine::Settings::getInstance()->removeKey("ads");
        engine::Settings::getInstance()->setInt("coins", 25);
        RecordingHost::reset();
        audio->log().clear();
        showBanner(1920, 1136);
        // 93.75 is the height a 150 pixel banner gets with these sizes: 150 / 1920 * 1136 + 5.
        // With a backdrop already up, the test can see whether the purchase takes it down.
        BannerBackdrop::show(93.75f);

        callNative("onPurchaseCompleted", {std::to_string(c.pack)});
        EXPECT_EQ(profile()->getCoins(), 25 + c.coins) << c.pack;
        EXPECT_EQ(profile()->isAd(), !c.adsRemoved) << c.pack;
        EXPECT_EQ(BannerBackdrop::isShown(), !c.adsRemoved) << c.pack;
        EXPECT_THAT(soundsPlayed(), ElementsAre("sounds/Kivo_BuyItem.mp3")) << c.pack;
        std::vector<HostCall> expected;
        // The order is part of the check: the ads flag is synced and the banner hidden before the
        // new coin total is sent.
        if (c.adsRemoved) expected = {{"sync", {"no-ads", "1"}}, {"hideBaneerAd", {}}};
        // A pack without coins must not sync the unchanged total, so for pack 7 the log ends with
        // the hidden banner.
        if (c.coins) expected.push_back({"sync", {"coins", std::to_string(25 + c.coins)}});
        EXPECT_EQ(RecordingHost::calls(), expected) << c.pack;
    }
}

// Zero and negative gifts must leave no trace: no change of coins, no sound, no host call.
TEST_F(HostCallbacksTest, GiftsOfNoCoinsDoNothingAtAll) {
    countCoinEvents();
    callNative("giveCoins", {"0"});
    callNative("giveCoins", {"-5"});
    EXPECT_EQ(profile()->getCoins(), 25);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());

    // A real gift follows to show that the listener and the sound log do work. The count of 1
    // covers the whole test, so it also proves that the two empty gifts sent no event.
    callNative("giveCoins", {"5"});
    EXPECT_EQ(profile()->getCoins(), 30);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_THAT(soundsPlayed(), ElementsAre("sounds/Kivo_BuyItem.mp3"));
}

// Reports each reward twice and expects the result of one. The expected lists hold the whole log
// in order, with the coin total already raised: 25 + 30 = 55 for the tweet and the share, 25 + 10
// = 35 for the login.
TEST_F(HostCallbacksTest, OneTimeRewardsPayOnlyTheFirstReport) {
    struct Case {
        const char* method;
        int coins;
        std::vector<HostCall> expected;
    };
    const Case cases[] = {
        {"onTweetComplete", 30,
         {{"sync", {"tweeted", "1"}}, {"sync", {"coins", "55"}}, {"completeAchievement", {"Tweet_Tweet"}}}},
        {"onFBShareComplete", 30,
         {{"sync", {"fb-shared", "1"}},
          {"sync", {"coins", "55"}},
          {"completeAchievement", {"A_Friend_Indeed"}},
          {"trackEvent", {"FB Login"}}}},
        {"onFBConnectSuccess", 10, {{"sync", {"fb-logined", "1"}}, {"sync", {"coins", "35"}}}},
    };
    for (const Case& c : cases) {
        // Each reward syncs a flag of its own, so a flag left set by one case does not block the
        // next. The coins do carry over and are put back to 25.
        delete GameHelper::sharedGame();
        engine::Settings::getInstance()->reload();
        engine::Settings::getInstance()->setInt("coins", 25);
        RecordingHost::reset();
        audio->log().clear();

        callNative(c.method);
        // The second report must add no coins, no sound and no host call; the checks below look at
        // the sum of both.
        callNative(c.method);
        EXPECT_EQ(profile()->getCoins(), 25 + c.coins) << c.method;
        EXPECT_EQ(RecordingHost::calls(), c.expected) << c.method;
        EXPECT_THAT(soundsPlayed(), ElementsAre("sounds/Kivo_BuyItem.mp3")) << c.method;
    }
}

// A copy is taken over only when its position is greater than the device's. Here 120 is behind
// 150, so neither its 900 coins nor its flags may arrive.
TEST_F(HostCallbacksTest, ARestoreBehindTheDeviceChangesNothing) {
    LevelHelper::sharedLevelHelper()->setPos(150);
    callNative("restoreSyncData", {"120", "900", "1", "1", "1", "1"});
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 150);
    EXPECT_EQ(profile()->getCoins(), 25);
    EXPECT_TRUE(profile()->isAd());
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());

    // An equal position is not ahead either: 150 against 150 still keeps the 25 coins.
    callNative("restoreSyncData", {"150", "900", "1", "1", "1", "1"});
    EXPECT_EQ(profile()->getCoins(), 25);
}

// With 120 ahead of 100 the copy wins. The first value is the position and the second the coins;
// of the four flags after them, the two given as 1 show up as ads off and Facebook login.
TEST_F(HostCallbacksTest, ARestoreAheadOfTheDeviceTakesTheCopysValues) {
    countCoinEvents();
    LevelHelper::sharedLevelHelper()->setPos(100);
    callNative("restoreSyncData", {"120", "900", "1", "0", "1", "0"});
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 120);
    // The new position has to reach the settings as well, not just the LevelHelper in memory.
    EXPECT_EQ(engine::Settings::getInstance()->getInt("pos", 0), 120);
    EXPECT_EQ(profile()->getCoins(), 900);
    EXPECT_FALSE(profile()->isAd());
    EXPECT_FALSE(profile()->isTweeted());
    EXPECT_TRUE(profile()->isFBLogined());
    EXPECT_FALSE(profile()->isFBInvited());
    // A restore is silent: the coins go from 25 to 900 without an event or a sound. The host is
    // sent the two flags that became set, but not the position or coins it has just supplied.
    EXPECT_EQ(coinEvents, 0);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"sync", {"no-ads", "1"}},
                                                    HostCall{"sync", {"fb-logined", "1"}}));
}

// A position past the end is cut to 1300, not refused. Coins of 0 do not wipe the 25 on the
// device, and a flag of -1 does not count as set, so the ads stay on.
TEST_F(HostCallbacksTest, ARestoreKeepsNonPositiveValuesAndStopsAtTheLastPuzzle) {
    LevelHelper::sharedLevelHelper()->setPos(10);
    callNative("restoreSyncData", {"5000", "0", "-1", "0", "0", "0"});
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 1300);
    EXPECT_EQ(profile()->getCoins(), 25);
    EXPECT_TRUE(profile()->isAd());
}

// Notes how many host calls exist when each event fires. The counts 0 and 1 prove that the event
// precedes its own tracking call; tracking first would give 1 and 2.
TEST_F(HostCallbacksTest, AWatchedVideoPostsItsPlacementThenTracksIt) {
    std::vector<std::string> placements;
    std::vector<size_t> callsAtEvent;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "FREE_HINT_BY_AD_NOTIFICATION", [&](engine::EventCustom* event) {
            // The text is copied into a string at once, so the test does not depend on the pointer
            // staying valid after the event.
            placements.push_back(static_cast<const char*>(event->getUserData()));
            callsAtEvent.push_back(RecordingHost::calls().size());
        });
    callNative("handleVideAdReward", {"RemoveEmoji"});
    callNative("handleVideAdReward", {"Zoë 🌸"});
    EXPECT_THAT(placements, ElementsAre("RemoveEmoji", "Zoë 🌸"));
    EXPECT_THAT(callsAtEvent, ElementsAre(0u, 1u));
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"trackEvent", {"Video Shown"}},
                                                    HostCall{"trackEvent", {"Video Shown"}}));
}

// While splashFinished is not set, the consent is only noted as pending. The settings are reloaded
// before they are read, so both keys have to survive a reload.
TEST_F(HostCallbacksTest, ConsentDuringTheSplashIsRememberedForIt) {
    callNative("handlePromptConsent");
    engine::Settings::getInstance()->reload();
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("show_terms", false));
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("consent_dialog_shown", false));
    EXPECT_TRUE(profile()->consentPromptPending);
}

TEST_F(HostCallbacksTest, ConsentAfterTheSplashPushesTheTermsSceneOverTheRunningOne) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* home = engine::Scene::create();
    home->setTag(1);
    director->runWithScene(home);
    // This flag decides the path: once it is set, the callback opens the scene itself and leaves
    // nothing pending.
    profile()->splashFinished = true;
    callNative("handlePromptConsent");
    director->mainLoop(1.0f / 60);
    EXPECT_FALSE(profile()->consentPromptPending);
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("show_terms", false));
    ASSERT_NE(director->getRunningScene(), nullptr);
    // The tags tell the scenes apart: home has 1, the one now running has 5. A stack of 2 shows
    // that home still lies beneath it and was not replaced.
    EXPECT_EQ(director->getRunningScene()->getTag(), 5);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
}

// Follows one backdrop from its creation to its removal. PCShowAd has to come first, because a
// height reported without a banner asked for is ignored.
TEST_F(HostCallbacksTest, TheBannerBackdropFollowsTheBannerHeight) {
    showBanner(1920, 1136);
    PCShowAd();
    callNative("handleBannerAdLoaded", {"1", "150"});
    engine::Node* backdrop = engine::Director::getInstance()->getNotificationNode();
    ASSERT_NE(backdrop, nullptr);
    // Frame pixels are scaled to design units and 5 is added: 150 / 1920 * 1136 = 88.75, so 93.75.
    EXPECT_NEAR(backdrop->getContentSize().height, 150.0 / 1920 * 1136 + 5, 1e-3);
    EXPECT_FLOAT_EQ(backdrop->getContentSize().width, 640);
    EXPECT_FLOAT_EQ(backdrop->getBoundingBox().origin.x, 0);
    EXPECT_FLOAT_EQ(backdrop->getBoundingBox().origin.y, 0);
    EXPECT_TRUE(backdrop->getColor() == engine::Color3B(0, 0, 0));
    EXPECT_EQ(backdrop->getOpacity(), 255);

    // A second load keeps both the node and its height. 300 pixels would have come to 182.5, but
    // 93.75 stays.
    callNative("handleBannerAdLoaded", {"1", "300"});
    EXPECT_EQ(engine::Director::getInstance()->getNotificationNode(), backdrop);
    EXPECT_NEAR(backdrop->getContentSize().height, 93.75, 1e-3);

    callNative("handleBannerAdLoaded", {"0", "0"});
    EXPECT_EQ(engine::Director::getInstance()->getNotificationNode(), nullptr);
    // Reporting the banner gone a second time, with no backdrop left, must be harmless.
    callNative("handleBannerAdLoaded", {"0", "0"});
    EXPECT_EQ(engine::Director::getInstance()->getNotificationNode(), nullptr);
}

// A height counts only for a banner on screen, and only one a banner can have: anything else
// would paint a black band over the scene's own buttons.
TEST_F(HostCallbacksTest, BannerHeightsWithoutABannerOrBeyondAQuarterOfTheFrameAreIgnored) {
    // The setup step is a plain function pointer, so the lambdas in the table cannot capture; they
    // reach the profile through its singleton.
    struct Case {
        const char* what;
        void (*before)();
        int height;
        bool backdrop;
    };
    // The limit is inclusive: a quarter of 1920 is 480, which still gets a backdrop, while 481
    // does not. The case without a banner stands first because the loop makes no PCHideAd call
    // between cases, so a banner asked for earlier could still count.
    const Case cases[] = {
        {"never shown", [] {}, 150, false},
        {"shown", [] { PCShowAd(); }, 150, true},
        {"hidden before the height came", [] { PCShowAd(); PCHideAd(); }, 150, false},
        {"ads bought off", [] { PCShowAd(); handlePurchaseSuccess(2); }, 150, false},
        {"shown with ads off", [] { GameHelper::sharedGame()->setNoAd(); PCShowAd(); }, 150, false},
        {"a quarter of the frame", [] { PCShowAd(); }, 480, true},
        {"more than a quarter", [] { PCShowAd(); }, 481, false},
        {"the whole frame", [] { PCShowAd(); }, 1920, false},
        {"negative", [] { PCShowAd(); }, -150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete GameHelper::sharedGame();
        engine::Settings::getInstance()->removeKey("ads");
        engine::Director::getInstance()->setNotificationNode(nullptr);
        showBanner(1920, 1136);
        // Runs after the profile, the ads key and the node are reset, so each case's own calls
        // alone decide whether a banner is expected.
        c.before();
        callNative("handleBannerAdLoaded", {"1", std::to_string(c.height)});
        EXPECT_EQ(BannerBackdrop::isShown(), c.backdrop);
    }
}

// Calls RecordingHost directly, since the fixture's helper asserts success. A name that is not
// registered, text that is no number and a missing argument each give false, and the coins stay at
// 25.
TEST_F(HostCallbacksTest, UnknownNativesAndBadArgumentsAreRefused) {
    EXPECT_FALSE(RecordingHost::callNative("noSuchMethod"));
    EXPECT_FALSE(RecordingHost::callNative("giveCoins", {"five"}));
    EXPECT_FALSE(RecordingHost::callNative("giveCoins", {}));
    EXPECT_EQ(profile()->getCoins(), 25);
}

}  // namespace
