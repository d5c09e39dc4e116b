/*
 * Drives the home screen with taps, the back key and launches at several frame sizes, then checks
 * the nodes, the recorded host and system calls and the sounds. Nodes are found by name and tapped
 * at their centres, so a tap takes the same way through touch handling as a player's. Where a test
 * needs stored settings or a fixed clock, it sets them before the launch. Dialogs and slides take
 * time, so tests advance the clock before they check the end state.
 */
#include "dialogs/DailyRewards.h"
#include "dialogs/FBLogin.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/pages/WebView.h"
#include "profile/GameHelper.h"
#include "scenes/HomeScene.h"
#include "scenes/MakerPages.h"
#include "scenes/SceneTest.h"
#include "screen/Strings.h"
#include "socialmenu/SocialMenu.h"
#include "support/CannedHttp.h"
#include "support/NodeSearch.h"

#include <map>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kNow = 1800000000;

class HomeSceneTest : public SceneTest {
protected:
    // Looks the scene up anew on each call, so after a scene change it gives the new one and not a
    // stale pointer.
    HomeScene* home() const { return find<HomeScene>("parent"); }
    void tapNode(const char* name) {
        engine::Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        tap(centreOf(node));
    }
    GameHelper* profile() const { return GameHelper::sharedGame(); }
};

TEST_F(HomeSceneTest, EveryButtonReachesItsAction) {
    launchPastSplash();
    ASSERT_EQ(sceneTag(), HomeScene::kSceneTag);
    clearSounds();

    tapNode("trophy");
    EXPECT_EQ(calls("showGameCircle").size(), 1u);
    tapNode("share");
    EXPECT_EQ(calls("shareEmail").size(), 1u);
    tapNode("more_apps");
    ASSERT_NE(home()->moreAppsView(), nullptr);
    EXPECT_TRUE(home()->moreAppsView()->isVisible());
    EXPECT_THAT(system("webLoad", "url"), ElementsAre(MakerPages::moreAppsUrl()));
    // An open page would take the next tap in place of the coins button under it.
    home()->moreAppsView()->setVisible(false);
    tapNode("coins");
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_COINS);
    back();
    // Closing takes a moment, so the state is checked only after 0.3 seconds. The back key was
    // used up by the dialog, hence no request to quit.
    advance(0.3f);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    EXPECT_FALSE(endRequested());

    clearSounds();
    tapNode("play");
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
    // The scene does not change at once with the tap: the delay has to pass, and one more frame
    // runs before the puzzle's tag is checked.
    advance(0.25f);
    frame();
    EXPECT_EQ(sceneTag(), 2);
}

TEST_F(HomeSceneTest, TheMoreAppsUrlCarriesThePackageIdAsApp) {
    engine::Settings::getInstance()->setString(MakerPages::SITE_KEY, "http://127.0.0.1:8123");
    engine::Settings::getInstance()->setString(MakerPages::PACKAGE_KEY, "com.example.game&x=1");
    // The & and = inside the id are escaped as %26 and %3D; unescaped, they would end the app
    // value and start a second parameter.
    EXPECT_EQ(MakerPages::moreAppsUrl(), "http://127.0.0.1:8123/index1.html?app=com.example.game%26x%3D1");
}

TEST_F(HomeSceneTest, TheSoundSwitchIsHeardOnlyWhenTurnedOn) {
    // Stored before the launch, so that the button starts in the off state and the first tap turns
    // the sound on.
    engine::Settings::getInstance()->setBool("sound", false);
    launchPastSplash();
    auto* button = find<engine::Sprite>("sound");
    auto* caption = find<engine::Label>("sound_label");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(button->getFrameName(), "sound-off.png");
    EXPECT_EQ(caption->getString(), Strings::text("sound-off"));
    clearSounds();

    tap(centreOf(button));
    EXPECT_TRUE(profile()->isSoundEnabled());
    EXPECT_EQ(button->getFrameName(), "sound-on.png");
    EXPECT_EQ(caption->getString(), Strings::text("sound-on"));
    // The click follows the state after the tap: it is heard when the tap has turned the sound on,
    // and the tap that turns it off stays silent.
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));

    clearSounds();
    tap(centreOf(button));
    EXPECT_FALSE(profile()->isSoundEnabled());
    EXPECT_EQ(button->getFrameName(), "sound-off.png");
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(HomeSceneTest, TheMoreAppsPageClosesOnBackAndOpensOtherLinksOutside) {
    launchPastSplash();
    home()->showMoreApps();
    engine::WebView* page = home()->moreAppsView();
    const std::string scheme = MakerPages::moreAppsScheme();
    // What follows the scheme and the colon is either the word back, which closes the page, or a
    // link to be opened outside while the page stays.
    page->navigate(scheme + ":market://details?id=com.tallowick.other");
    EXPECT_TRUE(page->isVisible());
    EXPECT_THAT(system("openUrl", "url"), ElementsAre("market://details?id=com.tallowick.other"));
    // None of these kinds of link is passed on, so the count below stays at the one call made for
    // the market link.
    for (const char* hostile : {"file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;scheme=y;end", "tel:123",
                                "mailto:a@b", "sms:1"})
        page->navigate(scheme + ":" + hostile);
    EXPECT_EQ(system("openUrl", "url").size(), 1u);
    page->navigate(scheme + ":back");
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(system("openUrl", "url").size(), 1u);
}

TEST_F(HomeSceneTest, TheMoreAppsPageLiesOverTheSocialTabsAndItsLinksReachTheScene) {
    testsupport::CannedHttp http;
    // The page's address is built from this setting, so it must be stored before the address is
    // used as the key of the canned answer.
    engine::Settings::getInstance()->setString(MakerPages::SITE_KEY, "http://maker.test/");
    const std::string scheme = MakerPages::moreAppsScheme();
    http.serve(MakerPages::moreAppsUrl(),
               "<html><body><p><a href=\"" + scheme + ":back\">Back</a></p><p><a href=\"" + scheme +
                   ":https://store.test/other\">Other game</a></p></body></html>");
    launchPastSplash();
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // Measured from the top edge, so the point follows the visible height: with 1048 it is y 773.
    const engine::Vec2 messagesTab(20, height - 275);

    tapNode("more_apps");
    // One more frame lets the page take in the canned answer; its links can be tapped only once it
    // is shown.
    frame();
    engine::WebView* page = home()->moreAppsView();
    ASSERT_EQ(page->getPageState(), engine::WebView::PageState::Shown);
    tap(messagesTab);
    advance(0.5f);
    EXPECT_FALSE(ScreenState::current().isOverlayShowing()) << "the page takes the tap, not the tab under it";

    std::map<std::string, engine::Vec2> links;
    // Keeps the middle of each link's box under its text. The boxes are used directly as touch
    // points.
    for (const auto& link : page->getLinks()) links[link.text] = {link.rect.getMidX(), link.rect.getMidY()};
    tap(links.at("Other game"));
    EXPECT_THAT(system("openUrl", "url"), ElementsAre("https://store.test/other"));
    EXPECT_TRUE(page->isVisible());
    tap(links.at("Back"));
    EXPECT_FALSE(page->isVisible());

    // The same point as before, now with the page closed: this shows that the first tap missed the
    // tab because of the page and not because of a wrong position.
    tap(messagesTab);
    advance(0.5f);
    EXPECT_TRUE(ScreenState::current().isOverlayShowing()) << "with the page closed the tab answers";
    EXPECT_EQ(system("openUrl", "url").size(), 1u);
}

TEST_F(HomeSceneTest, BackClosesWhatIsOpenFirstAndQuitsLast) {
    engine::Clock::setFixed(kNow);
    // A reward time ten seconds in the past makes the reward claimable at launch, and the dialog
    // opens by itself.
    engine::Settings::getInstance()->setInt("nextRewardScheduledTime", static_cast<int>(kNow - 10));
    engine::Settings::getInstance()->setInt("nextRewardScheduledDay", 1);
    launchPastSplash();
    ASSERT_NE(home()->getChildByTag(DailyRewards::TAG), nullptr) << "a claimable reward opens its dialog";
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_DAILY_REWARDS);
    back();
    advance(0.3f);
    EXPECT_EQ(home()->getChildByTag(DailyRewards::TAG), nullptr);

    FBLogin* login = FBLogin::createDialog();
    // Z-order 2 puts the dialog above the social overlay, which lies at 1.
    home()->addChild(login, 2, FBLogin::TAG);
    login->show();
    advance(0.3f);
    back();
    advance(0.2f);
    EXPECT_EQ(home()->getChildByTag(FBLogin::TAG), nullptr);
    // Leaving the login dialog with back must not start a friends sync.
    EXPECT_THAT(calls("startSYNCFriends"), IsEmpty());

    home()->showMoreApps();
    back();
    EXPECT_FALSE(home()->moreAppsView()->isVisible());
    EXPECT_FALSE(endRequested());

    // With the reward, the login and the page all closed, nothing is left to use up the key, so
    // this press asks to quit.
    back();
    EXPECT_TRUE(endRequested());
}

TEST_F(HomeSceneTest, BackThatClosesTheSocialOverlayDoesNotQuit) {
    launchPastSplash();
    SocialMenu* overlay = nullptr;
    // The overlay is looked up by its type among the scene's direct children.
    for (engine::Node* child : home()->getChildren())
        if (auto* found = dynamic_cast<SocialMenu*>(child)) overlay = found;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 1);
    overlay->show();
    advance(0.5f);
    back();
    // Checked without advancing: back has only started the slide, and this alone must keep the key
    // from quitting.
    EXPECT_TRUE(overlay->getSliding());
    EXPECT_FALSE(endRequested());
}

TEST_F(HomeSceneTest, TheDailyRewardDialogOpensByItselfOncePerRun) {
    engine::Clock::setFixed(kNow);
    engine::Settings::getInstance()->setInt("nextRewardScheduledTime", static_cast<int>(kNow - 10));
    engine::Settings::getInstance()->setInt("nextRewardScheduledDay", 1);
    launchPastSplash();
    ASSERT_NE(home()->getChildByTag(DailyRewards::TAG), nullptr);
    back();
    advance(0.3f);
    // The clock is fixed, so the second home scene meets the same time as the first. That the
    // dialog stays away must come from its having been shown in this run.
    engine::Director::getInstance()->replaceScene(HomeScene::createScene());
    frame();
    EXPECT_EQ(home()->getChildByTag(DailyRewards::TAG), nullptr);
}

TEST_F(HomeSceneTest, ATapThatEndsOffTheButtonDoesNothing) {
    launchPastSplash();
    engine::Node* trophy = find("trophy");
    press(centreOf(trophy));
    // The finger goes down on the button and up 200 units above it; a button acts only if the
    // touch also ends on it.
    release(centreOf(trophy) + engine::Vec2(0, 200));
    EXPECT_THAT(calls("showGameCircle"), IsEmpty());
}

TEST_F(HomeSceneTest, OnATallScreenEveryRowMovesUp) {
    launchPastSplash(1080, 2340);
    ASSERT_TRUE(ScreenState::current().isTallScreen());
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // Rows move up by a third of the height beyond 1184: a visible height of 1484 would give 100.
    const float offset = (height - 1184) / 3;
    EXPECT_FLOAT_EQ(home()->rowOffset(), offset);
    // Each row keeps its share of the height and gets the same offset on top, so the rows are
    // raised together.
    EXPECT_FLOAT_EQ(find("play")->getPositionY(), 0.45f * height + offset);
    EXPECT_FLOAT_EQ(find("coins")->getPositionY(), 0.27f * height + offset);
    EXPECT_FLOAT_EQ(find("sound")->getPositionY(), 0.1f * height + offset);
}

// The white captions read only on the footer's darker blue, not on the pale gradient.
TEST_F(HomeSceneTest, TheSmallButtonsCaptionsLieOnTheFooterOnEveryScreenClass) {
    const engine::Size frames[] = {{480, 640}, {640, 960}, {720, 1280}, {768, 1024}, {1080, 2340}};
    for (const engine::Size& frame : frames) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        // Starts the game anew for each frame, so that the screen class is chosen again and the
        // nodes are laid out for it.
        restartGame(frame.width, frame.height);
        engine::Node* footer = find("footer");
        ASSERT_NE(footer, nullptr);
        // Captions and footer are compared in world coordinates, so it does not matter which
        // parent each one has.
        const engine::Rect ground = testsupport::worldBox(footer);
        for (const char* caption : {"trophy_label", "share_label", "sound_label"})
            EXPECT_TRUE(testsupport::liesInside(testsupport::worldBox(find(caption)), ground)) << caption;
        // The footer must reach the bottom edge or go below it, or a strip of the background would
        // show under it.
        EXPECT_LE(ground.getMinY(), 0);
        // The footer's top stays below the top of the sound button, so the button rises above it
        // and is not swallowed.
        EXPECT_LT(ground.getMaxY(), find("sound")->getBoundingBox().getMaxY()) << "the buttons stand on it";
    }
}

TEST_F(HomeSceneTest, AnOrdinaryScreenKeepsTheRowsInPlace) {
    launchPastSplash();
    EXPECT_FLOAT_EQ(home()->rowOffset(), 0);
    // With no offset the row sits at its plain share of the height: 0.45 x 1048 = 471.6.
    EXPECT_FLOAT_EQ(find("play")->getPositionY(), 0.45f * 1048);
}

}  // namespace
