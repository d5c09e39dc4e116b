/*
 * Drives the slide menu with touches, the back key and a stepped clock, and checks the panel, the
 * sounds, the host calls and the rows chosen. openOwner puts the menu in a bare scene and openMenu
 * brings the panel to its open place; both then drop the recorded sounds and host calls, so a test
 * sees only what its own gestures cause. Dialog rows answer through the callback into choices once
 * the panel has slid away, while host rows act on the tap itself. Tests that loop over cases reset
 * the Director after each round, because the next round launches the game afresh.
 */
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/pages/WebView.h"
#include "profile/GameHelper.h"
#include "scenes/MakerPages.h"
#include "scenes/SceneTest.h"
#include "scenes/SlideMenu.h"
#include "screen/ScreenState.h"
#include "socialmenu/SocialMenu.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// On the 800 x 1280 frame: 640 x 1048, screen class 3, a 100-unit header and 80-unit rows.
constexpr float kHeight = 1048;
constexpr float kRowHeight = 80;
constexpr float kHeader = 100;

class SlideMenuTest : public SceneTest {
protected:
    // A scene that carries the menu as the puzzle scene does, after a start past the splash.
    void openOwner(float width = 800, float height = 1280) {
        // The launch must come first, since the scene built below replaces the one it leaves
        // running. Each call overwrites owner and menu, so a pointer kept from an earlier round
        // must not be used.
        launchPastSplash(width, height);
        engine::Scene* scene = engine::Scene::create();
        owner = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
        scene->addChild(owner);
        menu = SlideMenu::create(true);
        owner->addChild(menu, 1);
        // The callback captures the fixture and appends to choices. Nothing here empties that
        // list, so a test that calls openOwner repeatedly has to clear it between rounds.
        menu->registerCallback([this](SlideMenu::EventType value) { choices.push_back(value); });
        engine::Director::getInstance()->replaceScene(scene);
        // One frame lets the scene replacement take effect before a touch is sent. The records are
        // cleared only after it, so that launch sounds and host calls don't count.
        frame();
        testsupport::RecordingHost::reset();
        clearSounds();
    }
    void openMenu() {
        menu->showSlideMenu();
        // The slide takes 0.2 s, so 0.25 s leaves the panel at rest. A failed ASSERT below leaves
        // only this helper, and the calling test runs on.
        advance(0.25f);
        ASSERT_TRUE(menu->isOpen());
        testsupport::RecordingHost::reset();
        clearSounds();
    }
    // A point in the middle of the row with that tag, the panel open.
    engine::Vec2 rowPoint(SlideMenu::EventType row) const {
        const int tag = static_cast<int>(row);
        // A row's lower edge lies (tag - 1) row heights below the header, and half a row is added
        // to reach its middle. Tag 2 gives 1048 - 100 - 80 + 40 = 908. Only constants are used, so
        // this holds just for the default frame.
        return engine::Vec2(SlideMenu::OPEN_X + 175, kHeight - kHeader - (tag - 1) * kRowHeight + kRowHeight / 2);
    }
    float panelX() const { return menu->panel()->getPositionX(); }

    engine::LayerColor* owner = nullptr;
    SlideMenu* menu = nullptr;
    std::vector<SlideMenu::EventType> choices;
};

TEST_F(SlideMenuTest, HeaderAndRowHeightsFollowTheScreen) {
    const struct {
        float width, height;
        float header, row;
    } screens[] = {{800, 1280, 100, 80}, {768, 1024, 100, 60}, {640, 960, 100, 70}, {1080, 2340, 140, 80}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        openOwner(screen.width, screen.height);
        const float top = engine::Director::getInstance()->getVisibleSize().height;
        EXPECT_FLOAT_EQ(menu->row(SlideMenu::MENU_HEADER)->getContentSize().height, screen.header);
        EXPECT_FLOAT_EQ(menu->menuArea()->getPositionY(), top - screen.header);
        // The settings row ends ten row heights below the header. On the first screen that is 1048
        // - 100 - 10 * 80 = 148.
        EXPECT_FLOAT_EQ(menu->row(SlideMenu::MENU_SETTINGS)->getPositionY(), top - screen.header - 10 * screen.row);
        EXPECT_FLOAT_EQ(menu->row(SlideMenu::MENU_SETTINGS)->getContentSize().height, screen.row);
        engine::Director::getInstance()->reset();
    }
}

TEST_F(SlideMenuTest, WhileThePanelSlidesAwayASecondRowTapChoosesNothing) {
    openOwner();
    openMenu();
    // This tap starts the slide, and its choice is reported only at the end of it. The second tap
    // comes one frame later, while that choice is still waiting.
    tap(rowPoint(SlideMenu::MENU_DAILY_REWARDS));
    frame();
    tap(rowPoint(SlideMenu::MENU_MORE_APPS));
    advance(0.5f);
    EXPECT_EQ(choices, (std::vector<SlideMenu::EventType>{SlideMenu::MENU_DAILY_REWARDS}));
    // The more apps view may not have been created at all, so a null pointer counts as not shown.
    EXPECT_TRUE(!menu->moreAppsView() || !menu->moreAppsView()->isVisible())
        << "no page over the dialog the first tap opens";

    // With the panel open again the same row works, which shows that the second tap was refused
    // because of the slide and not because of the row.
    openMenu();
    tap(rowPoint(SlideMenu::MENU_MORE_APPS));
    ASSERT_NE(menu->moreAppsView(), nullptr);
    EXPECT_TRUE(menu->moreAppsView()->isVisible());
}

TEST_F(SlideMenuTest, ATapOnTheEdgeStripLeavesTheMenuClosed) {
    openOwner();
    // The point is 10 units from the right edge of the 640-unit frame. A press here can begin a
    // drag, but without movement it must not open the panel.
    tap(engine::Vec2(630, 500));
    advance(0.5f);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FLOAT_EQ(panelX(), SlideMenu::CLOSED_X);
}

TEST_F(SlideMenuTest, ADragOf175FromTheEdgeOpensAnd174SnapsBack) {
    const struct {
        float distance;
        bool opens;
    } cases[] = {{175, true}, {174, false}, {300, true}};
    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.distance);
        openOwner();
        press(engine::Vec2(630, 500));
        // The finger moves in two halves so that the panel can be checked midway. It follows one
        // to one: after 87.5 units of a 175-unit drag it stands 87.5 left of its closed place.
        engine::Director::getInstance()->dispatchTouch(engine::Touch::Phase::Moved, 1,
                                                       engine::Vec2(630 - drag.distance / 2, 500));
        EXPECT_FLOAT_EQ(panelX(), SlideMenu::CLOSED_X - drag.distance / 2);
        engine::Director::getInstance()->dispatchTouch(engine::Touch::Phase::Moved, 1,
                                                       engine::Vec2(630 - drag.distance, 500));
        // The dark layer fades in with the distance, reaching 160 at 350 units, and the cast drops
        // the fraction: 175 gives 80, 174 gives 79 from 79.54, and 300 gives 137 from 137.14.
        EXPECT_EQ(menu->darkLayer()->getOpacity(), static_cast<int>(160 * drag.distance / 350));
        release(engine::Vec2(630 - drag.distance, 500));
        // After a drag the state is settled at the release, before the panel has reached its
        // place. After a tap it changes only when the slide ends.
        EXPECT_EQ(menu->isOpen(), drag.opens);
        advance(0.25f);
        EXPECT_FLOAT_EQ(panelX(), drag.opens ? SlideMenu::OPEN_X : SlideMenu::CLOSED_X);
        EXPECT_EQ(menu->shadow()->isVisible(), drag.opens);
        EXPECT_THAT(sounds(), IsEmpty()) << "dragging is silent";
        EXPECT_THAT(calls("hideBaneerAd"), IsEmpty());
        engine::Director::getInstance()->reset();
    }
}

TEST_F(SlideMenuTest, OnlyTheMenuAreaLeftOfTheEdgeStripOpensTheMenu) {
    openOwner();
    // The height is the middle of the 100-unit header, the same as for the tap that opens the menu
    // below, so only the horizontal position differs.
    tap(engine::Vec2(630, kHeight - 50));
    advance(0.3f);
    EXPECT_FALSE(menu->isOpen());

    tap(engine::Vec2(560, kHeight - 50));
    // Sound and ad call come with the tap itself, before the panel has arrived.
    EXPECT_THAT(sounds(), ElementsAre("Kivo_Window_Appear"));
    EXPECT_EQ(calls("hideBaneerAd").size(), 1u);
    // This stops one frame short of the 0.2 s slide, so that the single frame() below is the one
    // that turns the menu open.
    advance(0.2f - 1.0f / 60);
    EXPECT_FALSE(menu->isOpen());
    frame();
    EXPECT_TRUE(menu->isOpen());
    advance(0.05f);
    EXPECT_FLOAT_EQ(panelX(), SlideMenu::OPEN_X);
    EXPECT_EQ(menu->darkLayer()->getOpacity(), 160);
}

TEST_F(SlideMenuTest, ATapOrAThreeUnitDragOnTheDarkAreaClosesIt) {
    for (float moved : {0.0f, 3.0f}) {
        SCOPED_TRACE(moved);
        openOwner();
        openMenu();
        // The point lies left of the open panel. A finger that shifts by 3 units still counts as a
        // tap, so a slightly unsteady touch closes the menu as well.
        drag(engine::Vec2(100, 500), engine::Vec2(100 + moved, 500), moved > 0 ? 3 : 1);
        EXPECT_THAT(sounds(), ElementsAre("Kivo_Window_Disappear"));
        EXPECT_EQ(calls("showBannerAd").size(), 1u);
        advance(0.2f);
        EXPECT_FALSE(menu->isOpen());
        EXPECT_FLOAT_EQ(panelX(), SlideMenu::CLOSED_X);
        engine::Director::getInstance()->reset();
    }
}

TEST_F(SlideMenuTest, ATapInsideThePanelBelowTheRowsChangesNothing) {
    openOwner();
    openMenu();
    // Without the data settings row the lowest row ends at 148, so a height of 10 is inside the
    // panel but under every row.
    tap(engine::Vec2(450, 10));
    advance(0.3f);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_FLOAT_EQ(panelX(), SlideMenu::OPEN_X);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(SlideMenuTest, NeitherRowsNorDragsReactWhileTheSocialOverlayShows) {
    openOwner();
    // An overlay with its panel open, out of the touches' way, so only the flag stops the menu.
    SocialMenu* overlay = SocialMenu::createSocialMenu();
    owner->addChild(overlay, 2);
    overlay->setVisible(false);
    overlay->show();
    // Both gestures open the menu when no overlay shows: a tap on the header, and a drag of 330
    // units, well past the 175 needed.
    tap(engine::Vec2(560, kHeight - 50));
    drag(engine::Vec2(630, 500), engine::Vec2(300, 500));
    advance(0.3f);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FLOAT_EQ(panelX(), SlideMenu::CLOSED_X);

    // The overlay has to go before openMenu, which asserts that the menu opens. It is shown again
    // afterwards to test the rows of an open panel.
    overlay->hide(SocialMenu::AfterHide::NOTHING);
    openMenu();
    overlay->show();
    tap(rowPoint(SlideMenu::MENU_STORE));
    advance(0.3f);
    EXPECT_THAT(choices, IsEmpty());
}

TEST_F(SlideMenuTest, TheHomeRowShowsTheAdAndSlidesHomeIn) {
    openOwner();
    openMenu();
    tap(rowPoint(SlideMenu::MENU_HOME));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(calls("showFullscreenAd"), IsEmpty());
    // The home row stays silent on the tap; its click and the full-screen ad come when the 0.2 s
    // slide has ended, and the scene change starts a frame later.
    advance(0.2f);
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
    EXPECT_EQ(calls("showFullscreenAd").size(), 1u);
    frame();
    EXPECT_TRUE(engine::Director::getInstance()->isTransitionRunning());
    advance(0.35f);
    frame();
    EXPECT_EQ(sceneTag(), 1);
}

TEST_F(SlideMenuTest, DialogRowsReachTheCallbackOnceThePanelHasGone) {
    // The flag must be set before openOwner creates the menu, or there is no data settings row to
    // tap. One write serves all rounds, as the Director's reset leaves the settings alone.
    engine::Settings::getInstance()->setBool("consent_dialog_shown", true);
    for (SlideMenu::EventType row : {SlideMenu::MENU_STORE, SlideMenu::MENU_DAILY_REWARDS, SlideMenu::MENU_SETTINGS,
                                     SlideMenu::MENU_DATA_SETTINGS}) {
        SCOPED_TRACE(static_cast<int>(row));
        openOwner();
        openMenu();
        tap(rowPoint(row));
        // The click is heard on the tap, but the callback waits for the full slide, so a dialog
        // doesn't open over a moving panel.
        EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
        advance(0.2f - 1.0f / 60);
        EXPECT_THAT(choices, IsEmpty());
        frame();
        EXPECT_THAT(choices, ElementsAre(row));
        // The list outlives the round, and a value left in it would fail the emptiness check of
        // the next one.
        choices.clear();
        engine::Director::getInstance()->reset();
    }
}

TEST_F(SlideMenuTest, ChoicesReachThePuzzleScenesDialogs) {
    engine::Settings::getInstance()->setBool("consent_dialog_shown", true);
    const struct {
        SlideMenu::EventType row;
        DIALOG opened;
    } cases[] = {{SlideMenu::MENU_STORE, DIALOG_COINS},
                 {SlideMenu::MENU_DAILY_REWARDS, DIALOG_DAILY_REWARDS},
                 {SlideMenu::MENU_SETTINGS, DIALOG_SETTINGS},
                 {SlideMenu::MENU_DATA_SETTINGS, DIALOG_DATA_SETTINGS}};
    for (const auto& choice : cases) {
        SCOPED_TRACE(static_cast<int>(choice.row));
        // This test runs the real puzzle scene instead of openOwner's bare one, so the menu member
        // stays unset and everything is reached by touch position.
        launchPastSplash();
        tap(centreOf(find("play")));
        advance(0.3f);
        ASSERT_EQ(sceneTag(), 2);
        tap(engine::Vec2(580, kHeight - 50));
        advance(0.3f);
        tap(rowPoint(choice.row));
        advance(0.2f - 1.0f / 60);
        // One frame before the slide ends no dialog may be open yet; the next frame must open it.
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        frame();
        EXPECT_EQ(ScreenState::current().openDialog(), choice.opened);
        engine::Director::getInstance()->reset();
    }
}

TEST_F(SlideMenuTest, HostRowsActAtOnce) {
    const struct {
        SlideMenu::EventType row;
        const char* method;
    } cases[] = {{SlideMenu::MENU_ACHIEVEMENTS, "showGameCircle"},
                 {SlideMenu::MENU_TWEET, "tweet"},
                 {SlideMenu::MENU_FB_SHARE, "shareFB"},
                 {SlideMenu::MENU_RATE, "onRateApp"},
                 {SlideMenu::MENU_SHARE, "shareEmail"}};
    for (const auto& choice : cases) {
        SCOPED_TRACE(choice.method);
        openOwner();
        openMenu();
        tap(rowPoint(choice.row));
        // No time is advanced after the tap, so the host call, the banner's return and the click
        // must all happen while the tap is handled.
        EXPECT_EQ(calls(choice.method).size(), 1u);
        EXPECT_EQ(calls("showBannerAd").size(), 1u);
        EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
        engine::Director::getInstance()->reset();
    }
}

TEST_F(SlideMenuTest, TheDataSettingsRowIsThereOnlyForPlayersAskedForConsent) {
    openOwner();
    EXPECT_FALSE(menu->offersDataSettings());
    EXPECT_EQ(menu->row(SlideMenu::MENU_DATA_SETTINGS), nullptr);
    ASSERT_NE(menu->row(SlideMenu::MENU_SETTINGS), nullptr);

    // A menu that already exists isn't expected to gain the row, so the scene is built anew once
    // the flag is set.
    engine::Director::getInstance()->reset();
    engine::Settings::getInstance()->setBool("consent_dialog_shown", true);
    openOwner();
    engine::LayerColor* row = menu->row(SlideMenu::MENU_DATA_SETTINGS);
    ASSERT_NE(row, nullptr);
    // The row comes directly under the settings row, ending at 1048 - 100 - 11 * 80 = 68.
    EXPECT_FLOAT_EQ(row->getPositionY(), kHeight - kHeader - 11 * kRowHeight);
}

TEST_F(SlideMenuTest, APressThatEndsOffItsRowRestoresTheRowAndDoesNothing) {
    openOwner();
    openMenu();
    engine::LayerColor* row = menu->row(SlideMenu::MENU_TWEET);
    press(rowPoint(SlideMenu::MENU_TWEET));
    // A pressed row inverts its colours: black ground, white text. The release must undo this even
    // when it lands on another row, and neither of the two rows may act.
    EXPECT_EQ(row->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(row->getChildByTag(static_cast<int>(SlideMenu::MENU_TWEET))->getColor(), engine::Color3B(255, 255, 255));
    release(rowPoint(SlideMenu::MENU_RATE));
    EXPECT_EQ(row->getColor(), engine::Color3B(182, 235, 255));
    EXPECT_EQ(row->getChildByTag(static_cast<int>(SlideMenu::MENU_TWEET))->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(row->getChildByTag(static_cast<int>(SlideMenu::MENU_TWEET) + 1)->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_THAT(calls("tweet"), IsEmpty());
    EXPECT_THAT(calls("onRateApp"), IsEmpty());
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(SlideMenuTest, BackHidesTheMoreAppsViewAndTheMenuStaysVisibleFor250Ms) {
    openOwner();
    openMenu();
    tap(rowPoint(SlideMenu::MENU_MORE_APPS));
    ASSERT_NE(menu->moreAppsView(), nullptr);
    EXPECT_TRUE(menu->moreAppsView()->isVisible());
    EXPECT_EQ(calls("hideBaneerAd").size(), 1u);
    // The menu's own slide has to be over first. Otherwise the check after back() could be true
    // because of that slide and not because the page was just hidden.
    advance(0.3f);
    ASSERT_FALSE(menu->isOpenOrJustHidden());

    back();
    EXPECT_FALSE(menu->moreAppsView()->isVisible());
    EXPECT_TRUE(menu->isOpenOrJustHidden());
    advance(0.2f);
    EXPECT_TRUE(menu->isOpenOrJustHidden());
    // This completes the 250 ms counted from the back key: 200 ms still reports true, 250 ms
    // reports false.
    advance(0.05f);
    EXPECT_FALSE(menu->isOpenOrJustHidden());
}

TEST_F(SlideMenuTest, TheMoreAppsPageBackClosesAndOtherLinksOpenOutside) {
    openOwner();
    menu->showMoreApps();
    engine::WebView* page = menu->moreAppsView();
    const std::string scheme = MakerPages::moreAppsScheme();
    // What follows the scheme and its colon decides: a web address goes to the system and leaves
    // the page up, while the word back hides the page and brings the banner back.
    page->navigate(scheme + ":https://play.google.com/store/apps/details?id=x");
    EXPECT_THAT(system("openUrl", "url"), ElementsAre("https://play.google.com/store/apps/details?id=x"));
    EXPECT_TRUE(page->isVisible());
    page->navigate(scheme + ":back");
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(calls("showBannerAd").size(), 1u);
}

TEST_F(SlideMenuTest, BackClosesAnOpenMenuWithItsSound) {
    openOwner();
    openMenu();
    back();
    EXPECT_THAT(sounds(), ElementsAre("Kivo_Window_Disappear"));
    // The sound comes at once, yet the menu still counts as open until the 0.2 s slide is over.
    EXPECT_TRUE(menu->isOpenOrJustHidden()) << "still sliding away";
    advance(0.2f);
    EXPECT_FALSE(menu->isOpenOrJustHidden());
}

}  // namespace
