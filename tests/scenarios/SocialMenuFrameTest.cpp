/*
 * Drives the social menu as a player would and checks what the panel, the badge and the host see
 * of it. A test typically builds a scene with open(), acts through taps, the Back key, posted
 * events or direct calls, and lets time pass with advance(). It then reads the node tree, the
 * shared ScreenState and the calls recorded for the host. Two clocks matter throughout: the
 * overlay flag changes at the moment of the action, while effects tied to the slide follow about
 * 0.2 seconds later. Steps on both sides of that moment therefore must not be merged.
 */
#include "profile/GameEvents.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/OpenDialog.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"
#include "scenes/HomeScene.h"
#include "scenarios/SocialMenuScene.h"
#include "social/SyncHelper.h"
#include "support/NodeSearch.h"
#include "support/StandInDialog.h"

using engine::Vec2;
using SocialMenuFrame = SocialMenuScene;

TEST_F(SocialMenuFrame, BadgeShowsThePendingCountAndHidesAtZero) {
    open();
    engine::Node* badge = frame("badge.png");
    EXPECT_EQ(badge, nullptr) << "no message: no badge";

    writeMessages({request("free_coins", "7", "Ana", "m1")});
    GameEvents::post(GameEvents::MESSAGES_UPDATED);
    badge = frame("badge.png");
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(labels(badge).size(), 1u);
    EXPECT_EQ(labels(badge)[0]->getString(), "1");
}

// A long count widens the disc into a pill and keeps its size, rather than shrinking into
// the disc, on the smallest screen as on the others.
TEST_F(SocialMenuFrame, TheBadgeCountKeepsItsSizeInsideItsBadge) {
    open(1, 480, 640);
    // The first pass stores the height of a single digit as the yardstick for the later ones, so 1
    // has to stay first in the list.
    float oneDigitHeight = 0;
    for (int count : {1, 42, 999, 1234}) {
        SCOPED_TRACE(count);
        engine::ValueVector messages;
        for (int i = 0; i < count; ++i)
            messages.push_back(request("free_coins", "7", "Ana", "m" + std::to_string(i)));
        writeMessages(messages);
        GameEvents::post(GameEvents::MESSAGES_UPDATED);
        // Looked up again after each update, so the test holds whether the menu keeps its badge
        // node or builds a new one.
        engine::Node* badge = frame("badge.png");
        ASSERT_NE(badge, nullptr);
        engine::Label* label = labels(badge).at(0);
        EXPECT_EQ(label->getString(), std::to_string(count));
        const engine::Rect pill = testsupport::worldBox(badge);
        const engine::Rect text = testsupport::worldBox(label);
        if (count == 1) oneDigitHeight = text.size.height;
        EXPECT_FLOAT_EQ(text.size.height, oneDigitHeight) << "as large as a single digit";
        // Clear of the round ends by a fifth of the badge's height on each side.
        EXPECT_GE(text.getMinX() - pill.getMinX(), 0.19f * pill.size.height);
        // A fifth would be 0.20; asking for 0.19 leaves room for rounding. A badge 50 units high
        // must leave 9.5 units free instead of the full 10.
        EXPECT_GE(pill.getMaxX() - text.getMaxX(), 0.19f * pill.size.height);
        EXPECT_NEAR(text.getMidX(), pill.getMidX(), 0.5f);
        EXPECT_TRUE(testsupport::liesInside(text, pill));
    }
}

TEST_F(SocialMenuFrame, PanelCoversWTimesTheScaleAndOnlyTheDimmedRestCloses) {
    open(2, 480, 640);  // the smallest screen class, panel scale 0.75176
    const float edge = SocialMenu::PANEL_WIDTH * 0.75176f;
    // Read before the panel opens: the tab travels with the panel, so the distance it moves
    // afterwards is the panel's drawn width.
    const float tabX = frame("tab1.png")->convertToWorldSpace(Vec2(0, 0)).x;
    openMessagesTab();
    EXPECT_FLOAT_EQ(menu->getPanelScale(), 0.75176f);
    EXPECT_NEAR(frame("tab1.png")->convertToWorldSpace(Vec2(0, 0)).x - tabX, edge, 0.01f);

    // The two taps lie 2 units to either side of the computed edge, so a panel that reacts to its
    // unscaled width would fail one of them.
    tap(Vec2(edge - 2, 40));
    advance(0.3f);
    EXPECT_TRUE(ScreenState::current().isOverlayShowing()) << "a touch on the panel keeps it open";
    tap(Vec2(edge + 2, 40));
    advance(0.3f);
    EXPECT_FALSE(ScreenState::current().isOverlayShowing());
    // The 0.3 seconds above outlast the slide, after which the content layer has been taken down
    // as well.
    EXPECT_EQ(menu->getContentLayer(), nullptr);
}

TEST_F(SocialMenuFrame, BackKeyWaitsForSlidesAndDialogs) {
    open();
    openMessagesTab();

    testsupport::StandInDialog coins(DIALOG_COINS);
    // With a dialog open the key must leave the panel alone. The dialog has to be closed before
    // the next press, or that press would be held back too.
    backKey();
    EXPECT_TRUE(ScreenState::current().isOverlayShowing()) << "a dialog is open";
    coins.close();

    backKey();
    // The overlay flag drops as soon as Back is pressed, while the sliding flag shows that the
    // panel is still on its way out.
    EXPECT_FALSE(ScreenState::current().isOverlayShowing());
    EXPECT_TRUE(menu->getSliding());
    menu->show();  // opens again at once; Back during this slide does nothing
    backKey();
    EXPECT_TRUE(ScreenState::current().isOverlayShowing());
    advance(0.2f);
    EXPECT_FALSE(menu->getSliding());
    backKey();
    EXPECT_FALSE(ScreenState::current().isOverlayShowing());
}

// Hiding a closed menu or showing an open one starts no slide. A sliding flag left behind by such
// a call would block the Back key, which ignores presses during a slide; the last step proves that
// it still works.
TEST_F(SocialMenuFrame, ShowOrHideInTheSameStateLeavesNoSlidingFlag) {
    open();
    menu->hide(SocialMenu::AfterHide::NOTHING);
    EXPECT_FALSE(menu->getSliding());
    menu->show();
    advance(0.2f);
    menu->show();
    EXPECT_FALSE(menu->getSliding());
    backKey();
    EXPECT_FALSE(ScreenState::current().isOverlayShowing()) << "Back still closes";
}

TEST_F(SocialMenuFrame, ClosingOnThePuzzleSceneShowsTheBannerAgainAfterTheSlide) {
    // Tag 2 is the puzzle scene, where the banner returns; tag 1 stands for a scene without that
    // step. Both hide the banner on opening.
    for (int sceneTag : {2, 1}) {
        SCOPED_TRACE(sceneTag);
        open(sceneTag);
        openMessagesTab();
        EXPECT_EQ(callCount("hideBaneerAd"), 1u);
        tapNode(frame("back.png"));
        // The two steps bracket the end of the slide: at 0.17 seconds the banner must still be
        // off, at 0.22 it has been asked for.
        advance(0.17f);
        EXPECT_EQ(callCount("showBannerAd"), 0u);
        advance(0.05f);
        EXPECT_EQ(callCount("showBannerAd"), sceneTag == 2 ? 1u : 0u);
        // The recorded calls add up across passes, so without the reset the second pass would
        // count two calls to hide the banner.
        testsupport::RecordingHost::reset();
    }
}

TEST_F(SocialMenuFrame, TabsOpenTheirListsRefreshAndTrack) {
    open();
    openFriendsTab();
    EXPECT_EQ(menu->getContentLayer()->getTag(), SocialMenu::FRIENDS_TAB);
    EXPECT_TRUE(showsText("YOUR FRIENDS"));
    EXPECT_TRUE(showsText("Login to Facebook to Send & Receive free coins!"));
    EXPECT_NE(frame("tab-shadow.png"), nullptr);
    openMessagesTab();
    EXPECT_EQ(menu->getContentLayer()->getTag(), SocialMenu::MESSAGES_TAB);
    // Opening a tab asks the host to refresh, so switching from one tab to the other makes a
    // second call.
    EXPECT_EQ(callCount("refreshMessagesAndFriends"), 2u);
    const auto tracked = testsupport::RecordingHost::calls("trackEvent");
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].args[0], "Social Menu - Friends Viewed");
    EXPECT_EQ(tracked[1].args[0], "Social Menu - Messages viewed");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sounds/Kivo_TabSwitch.mp3", "sounds/Kivo_TabSwitch.mp3"}));
}

TEST_F(SocialMenuFrame, HostCanOpenEitherTab) {
    open();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchCustomEvent("SHOW_FRIENDS_WINDOW");
    EXPECT_TRUE(ScreenState::current().isOverlayShowing());
    EXPECT_EQ(menu->getContentLayer()->getTag(), SocialMenu::FRIENDS_TAB);
    // Sent while the friends tab is open: the event switches tabs directly, without the panel
    // being closed first.
    events->dispatchCustomEvent("SHOW_MESSAGES_WINDOW");
    EXPECT_EQ(menu->getContentLayer()->getTag(), SocialMenu::MESSAGES_TAB);
}

TEST_F(SocialMenuFrame, HomeSceneOpensTheMessagesTheHostAskedForDuringTheSplash) {
    engine::Settings::getInstance()->setBool("start-with-messages-window", true);
    open(2);
    EXPECT_FALSE(ScreenState::current().isOverlayShowing()) << "only the home scene takes the wish";
    // The stored wish outlives the scene. Resetting the director gives the second scene a fresh
    // start with the wish still set, because the puzzle scene left it untouched.
    engine::Director::getInstance()->reset();

    open(1);
    EXPECT_TRUE(ScreenState::current().isOverlayShowing());
    ASSERT_NE(menu->getContentLayer(), nullptr);
    EXPECT_EQ(menu->getContentLayer()->getTag(), SocialMenu::MESSAGES_TAB);
    // The default is true, so false can only come from a stored value: the wish has been switched
    // off and will not open the panel a second time.
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("start-with-messages-window", true));
}

TEST_F(SocialMenuFrame, DailyRewardNoticeClosesThePanelAndOpensTheDialog) {
    logIn();
    writeScores({person("twk", "Tallowick")});
    writeDueDailyRewardNotice();
    open();
    openMessagesTab();
    tapNode(button(SocialMenu::CLAIM_DAILY_REWARD, ""));
    EXPECT_FALSE(ScreenState::current().isOverlayShowing());
    advance(0.17f);
    // The dialog waits for the panel to slide out: absent at 0.17 seconds, present at 0.22.
    EXPECT_EQ(menu->getParent()->getChildByTag(DailyRewards::TAG), nullptr);
    advance(0.05f);
    EXPECT_NE(menu->getParent()->getChildByTag(DailyRewards::TAG), nullptr);
    EXPECT_EQ(storedMessages().size(), 1u) << "the notice stays until the dialog's claim";
}

TEST_F(SocialMenuFrame, HomeSceneCarriesTheOverlayAndTakesTheMessagesWish) {
    // The wish has to be stored before the scene is created, since the panel is expected open with
    // no further input.
    engine::Settings::getInstance()->setBool("start-with-messages-window", true);
    useFrame();
    run(HomeScene::createScene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 1);
    EXPECT_TRUE(ScreenState::current().isOverlayShowing());
    ASSERT_NE(menu->getContentLayer(), nullptr);
    EXPECT_EQ(menu->getContentLayer()->getTag(), SocialMenu::MESSAGES_TAB);
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("start-with-messages-window", true));
}

TEST_F(SocialMenuFrame, ConnectButtonAsksForThePermissionsFirstWhenLoggedOut) {
    open();
    openMessagesTab();
    tapText("Login with Facebook");
    EXPECT_NE(menu->getParent()->getChildByTag(5), nullptr) << "the social-login dialog";
    EXPECT_EQ(callCount("startSYNCFriends"), 0u);
    // Dismisses the dialog before the login, so that the list can be loaded again with nothing on
    // top of it.
    OpenDialog::hidden(menu->getParent()->getChildByTag(5));
    logIn();
    // Loaded by hand after the login. An empty list now reads as having no messages, where a
    // logged-out player sees the login button.
    menu->loadMessages();
    EXPECT_TRUE(showsText("No messages!"));
}
