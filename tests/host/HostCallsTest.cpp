/*
 * Checks the opposite direction from the callbacks: the game's PC... functions are called and the
 * host class on the Java side records what reaches it. RecordingHost keeps a log of calls and can
 * be given answers to return, so a test sets the answers, makes the call, then compares the log or
 * the result. One test swaps in a host class that lacks methods, and another catches opened
 * addresses instead of looking at the host.
 */
#include "host/HostCalls.h"

#include <functional>

#include "engine/nodes/Director.h"
#include "engine/jni/JniSupport.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/UrlOpener.h"
#include "host/BannerBackdrop.h"
#include "profile/GameHelper.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::HostCall;
using testsupport::RecordingHost;

using HostCallsTest = testsupport::GameTest;

// One row of the table: the call to make and the complete log it must leave, in order. The name is
// used only in the failure message.
struct CallCase {
    const char* name;
    std::function<void()> call;
    std::vector<HostCall> expected;
};

// Arguments are compared as text, so true appears as 1 and 144000 as its digits. Some functions
// make more than one host call: PCShare tracks after sharing, while PCAskFriends reports the
// achievement and the event before it asks. The full log is compared, so a call too many or in the
// wrong order fails.
TEST_F(HostCallsTest, EachCallReachesItsHostMethodWithItsArguments) {
    const CallCase cases[] = {
        {"PCTrackEvent", [] { PCTrackEvent("Puzzle Complete"); }, {{"trackEvent", {"Puzzle Complete"}}}},
        {"PCCompleteAchievement", [] { PCCompleteAchievement("Newbie"); }, {{"completeAchievement", {"Newbie"}}}},
        {"PCSync", [] { PCSync("pos", 10); }, {{"sync", {"pos", "10"}}}},
        {"PCStartPurchase", [] { PCStartPurchase(3); }, {{"startPurchase", {"3"}}}},
        {"PCSetPushEnabled", [] { PCSetPushEnabled(true); }, {{"pushSettingsChanged", {"1"}}}},
        {"PCScheduleDailyRewardsNotification", [] { PCScheduleDailyRewardsNotification(144000); },
         {{"scheduleDailyRewardsNotification", {"144000"}}}},
        {"PCShare", [] { PCShare(); }, {{"shareEmail", {}}, {"trackEvent", {"Sharing"}}}},
        {"PCTweet", [] { PCTweet(); }, {{"tweet", {}}, {"trackEvent", {"Sharing"}}}},
        {"PCFBShare", [] { PCFBShare(); }, {{"shareFB", {}}, {"trackEvent", {"Sharing"}}}},
        {"PCRateApp", [] { PCRateApp(); }, {{"onRateApp", {}}}},
        {"PCShowGameCircle", [] { PCShowGameCircle(); }, {{"showGameCircle", {}}}},
        {"PCShowAd", [] { PCShowAd(); }, {{"showBannerAd", {}}}},
        {"PCHideAd", [] { PCHideAd(); }, {{"hideBaneerAd", {}}}},
        {"PCShowFullscreenAd", [] { PCShowFullscreenAd(); }, {{"showFullscreenAd", {}}}},
        {"PCWatchVideoAd", [] { PCWatchVideoAd("RemoveEmoji"); }, {{"watchVideoAd", {"RemoveEmoji"}}}},
        {"PCIsVideoReady", [] { PCIsVideoReady("SolveTheQuestion"); }, {{"isVideoAdReady", {"SolveTheQuestion"}}}},
        {"PCNotifyConsent", [] { PCNotifyConsent(0); }, {{"notifyConsent", {"0"}}}},
        {"PCRequestData", [] { PCRequestData(); }, {{"requestUserData", {}}}},
        {"PCAskFriends", [] { PCAskFriends(37); },
         {{"completeAchievement", {"Friendly"}}, {"trackEvent", {"Ask Friends"}}, {"askFriends", {"37"}}}},
        {"PCSolvePuzzle", [] { PCSolvePuzzle(12, "100000000000002"); }, {{"solvePuzzle", {"12", "100000000000002"}}}},
        {"PCSendCoins", [] { PCSendCoins("a:b", 10); },
         {{"completeAchievement", {"I_Am_Generous"}}, {"sendCoins", {"a:b", "10"}}}},
        {"PCRequestCoins", [] { PCRequestCoins("a"); }, {{"requestCoins", {"a"}}}},
        {"PCInviteFriend", [] { PCInviteFriend("200000000000001"); }, {{"inviteFriend", {"200000000000001"}}}},
        {"PCInviteFB", [] { PCInviteFB(); }, {{"fbInvite", {}}}},
        {"PCIsFBConnected", [] { PCIsFBConnected(); }, {{"isFBConnected", {}}}},
        {"PCStartSYNCFriends", [] { PCStartSYNCFriends(); }, {{"startSYNCFriends", {}}}},
        {"PCRefreshMessagesAndFriends", [] { PCRefreshMessagesAndFriends(); }, {{"refreshMessagesAndFriends", {}}}},
        {"PCGetOS", [] { PCGetOS(); }, {{"getOS", {}}}},
    };
    for (const CallCase& c : cases) {
        // Without the reset, the log would still hold the calls of the earlier rows.
        RecordingHost::reset();
        c.call();
        EXPECT_EQ(RecordingHost::calls(), c.expected) << c.name;
    }
}

// The blossom lies outside the 16-bit range, where JNI's modified UTF-8 differs from real UTF-8,
// so a plain NewStringUTF would not carry it correctly.
TEST_F(HostCallsTest, TextsWithEmojiAndAccentsReachTheHostIntact) {
    PCSolvePuzzle(1, "Zoë 🌸 Núñez");
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"solvePuzzle", {"1", "Zoë 🌸 Núñez"}}));
}

// Hiding still goes through with ads off, so that a banner already on screen can be taken down.
TEST_F(HostCallsTest, WithAdsOffOnlyHidingTheBannerReachesTheHost) {
    GameHelper::sharedGame()->setNoAd();
    // Clears the log after setNoAd, so that anything it sends itself is not mistaken for a result
    // of the calls below.
    RecordingHost::reset();
    PCShowAd();
    PCShowFullscreenAd();
    PCHideAd();
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"hideBaneerAd", {}}));
}

// The notification node is a single slot that others may use too. PCHideAd must empty it when it
// holds the backdrop and leave it alone when it holds another node.
TEST_F(HostCallsTest, HidingTheBannerTakesTheBackdropAlongButNothingElse) {
    BannerBackdrop::show(93.75f);
    ASSERT_TRUE(BannerBackdrop::isShown());
    PCHideAd();
    EXPECT_EQ(engine::Director::getInstance()->getNotificationNode(), nullptr);

    engine::Node* other = engine::Node::create();
    engine::Director::getInstance()->setNotificationNode(other);
    PCHideAd();
    EXPECT_EQ(engine::Director::getInstance()->getNotificationNode(), other);
}

// Asks first with no answer set, where both queries must be false, then again with the host
// answering true. This way a query that returns a constant cannot pass.
TEST_F(HostCallsTest, QueriesReturnTheHostsAnswers) {
    EXPECT_FALSE(PCIsVideoReady("ExposeAnEmoji"));
    EXPECT_FALSE(PCIsFBConnected());
    RecordingHost::answer("isVideoAdReady", "true");
    RecordingHost::answer("isFBConnected", "true");
    EXPECT_TRUE(PCIsVideoReady("ExposeAnEmoji"));
    EXPECT_TRUE(PCIsFBConnected());
}

// The host's numbers are not the game's: 2 becomes 1, and the other answers tried become 2, even a
// host answer of 1.
TEST_F(HostCallsTest, TheHostsOsAnswerMapsToTheGamesOsCode) {
    const std::pair<const char*, int> cases[] = {{"2", 1}, {"0", 2}, {"1", 2}, {"3", 2}};
    for (const auto& [answer, code] : cases) {
        RecordingHost::answer("getOS", answer);
        EXPECT_EQ(PCGetOS(), code) << "host answer " << answer;
    }
}

// A call to a method the host class does not have must do nothing, return a default and leave no
// Java exception pending. The OS code is 1 here, the same as for a host answer of 2, not the 2
// that an answer of 0 gives.
TEST_F(HostCallsTest, AHostLackingMethodsMakesThemNoOpsWithSafeAnswers) {
    engine::JniSupport::setHostClassName("com/pictoria/testhost/LimitedHost");
    EXPECT_FALSE(PCIsFBConnected());
    EXPECT_FALSE(PCIsVideoReady("ExposeAnEmoji"));
    EXPECT_EQ(PCGetOS(), 1);
    PCShare();  // no "shareEmail" here, but the share is still tracked
    PCWatchVideoAd("RemoveEmoji");
    PCNotifyConsent(1);
    PCShowAd();
    // Reads the limited host's own log, where the tracked share is the one entry. The empty
    // RecordingHost log below shows that calls went to the class set above.
    EXPECT_EQ(engine::JniSupport::callStaticStringMethod("com/pictoria/testhost/LimitedHost", "calls"),
              "trackEvent:Sharing");
    // A failed JNI lookup throws in Java, and an exception left pending would upset the next JNI
    // call.
    EXPECT_FALSE(engine::JniSupport::env()->ExceptionCheck());
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());
}

TEST_F(HostCallsTest, MoreAppsOpensTheStorePageOfTheHostsStore) {
    std::vector<std::string> opened;
    // Catches the address and reports success, so no browser is started. The lambda refers to the
    // local list.
    engine::UrlOpener::setOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    RecordingHost::answer("getOS", "2");
    PCMoreApps();
    RecordingHost::answer("getOS", "0");
    PCMoreApps();
    // The opener is removed before the first ASSERT, which could end the test early and leave it
    // pointing at a list that is gone.
    engine::UrlOpener::setOpener({});
    ASSERT_EQ(opened.size(), 2u);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(opened[0].rfind("https://play.google.com/", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("hl=en"), std::string::npos);
    EXPECT_EQ(opened[1].rfind("https://www.amazon.com/", 0), 0u) << opened[1];
    EXPECT_NE(opened[1].find("showAll=1"), std::string::npos);
}

}  // namespace
