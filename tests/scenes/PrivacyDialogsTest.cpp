/*
 * Plays the data settings dialog and the login card over a bare layer, and checks what a tap
 * leaves behind in the node tree, the open-dialog value, the sounds and the host calls. openOwner
 * must come first, as it starts the game and makes the layer that the dialogs are attached to. The
 * two openers then show a dialog, let its opening time pass and forget the sounds of opening, so
 * the expected sounds are those of the test's own input. Closing runs on the virtual clock, which
 * is why the tests look both before and after a delay.
 */
#include "dialogs/DataSettings.h"
#include "dialogs/FBLogin.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "profile/GameHelper.h"
#include "scenes/PrivacyScene.h"
#include "scenes/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two dialogs over a plain scene, after a start past the splash.
class PrivacyDialogsTest : public SceneTest {
protected:
    // The replaced scene takes over on the next frame, so a frame runs before the records are
    // cleared. Host calls and sounds caused by the launch itself are dropped and cannot count in a
    // test.
    void openOwner(float width = 800, float height = 1280) {
        launchPastSplash(width, height);
        engine::Scene* scene = engine::Scene::create();
        owner = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
        scene->addChild(owner);
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        testsupport::RecordingHost::reset();
        clearSounds();
    }
    DataSettings* openDataSettings() {
        DataSettings* dialog = DataSettings::createPopup(owner);
        dialog->show();
        advance(0.25f);
        clearSounds();
        return dialog;
    }
    FBLogin* openLogin() {
        FBLogin* dialog = FBLogin::createDialog();
        owner->addChild(dialog, 2, FBLogin::TAG);
        dialog->show();
        advance(0.3f);
        clearSounds();
        return dialog;
    }
    GameHelper* profile() const { return GameHelper::sharedGame(); }

    // Not owned here: the running scene holds the layer as its child. It is null until openOwner
    // has run.
    engine::LayerColor* owner = nullptr;
};

TEST_F(PrivacyDialogsTest, MyDataClosesAndAsksTheHost015SecondsLater) {
    openOwner();
    DataSettings* dialog = openDataSettings();
    EXPECT_EQ(owner->getChildByTag(DataSettings::TAG), dialog);
    EXPECT_EQ(dialog->getLocalZOrder(), DataSettings::Z_ORDER);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_DATA_SETTINGS);

    tap(centreOf(find("my_data")));
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    EXPECT_THAT(sounds(), ElementsAre("Kivo_Window_Disappear"));
    // One frame short of the delay: 0.15 s is 9 frames, and 0.15 - 1/60 comes to 8. The dialog
    // must still be attached and the host not yet asked; the single frame() that follows is the
    // ninth.
    advance(0.15f - 1.0f / 60);
    EXPECT_THAT(calls("requestUserData"), IsEmpty());
    EXPECT_NE(owner->getChildByTag(DataSettings::TAG), nullptr);
    frame();
    // Exactly one call, whose argument list is empty.
    EXPECT_THAT(calls("requestUserData"), ElementsAre(IsEmpty()));
    EXPECT_EQ(owner->getChildByTag(DataSettings::TAG), nullptr);
    // Half a second more shows that the request is not repeated after the dialog has gone.
    advance(0.5f);
    EXPECT_EQ(calls("requestUserData").size(), 1u);
}

TEST_F(PrivacyDialogsTest, AClickOutsideThePanelOnlyClosesIt) {
    openOwner();
    openDataSettings();
    tap(engine::Vec2(20, 20));
    tap(centreOf(find("my_data")));  // while it closes: the first choice holds
    advance(0.3f);
    EXPECT_EQ(owner->getChildByTag(DataSettings::TAG), nullptr);
    EXPECT_THAT(calls("requestUserData"), IsEmpty());
    // The owner is still the first child of the running scene, so neither tap led to another
    // scene.
    EXPECT_EQ(running()->getChildren().at(0), owner);
}

TEST_F(PrivacyDialogsTest, ATapOnThePanelBetweenItsButtonsDoesNothing) {
    openOwner();
    DataSettings* dialog = openDataSettings();
    tap(centreOf(find("box")) + engine::Vec2(0, -250));
    advance(0.3f);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_EQ(owner->getChildByTag(DataSettings::TAG), dialog);
}

TEST_F(PrivacyDialogsTest, ShowingTwiceOpensOnceAndHidingAClosedDialogDoesNothing) {
    openOwner();
    DataSettings* dialog = DataSettings::createPopup(owner);
    // Created but not yet shown, so there is nothing to close and no closing sound may be heard.
    dialog->hide();
    EXPECT_THAT(sounds(), IsEmpty());
    dialog->show();
    dialog->show();
    EXPECT_THAT(sounds(), ElementsAre("Kivo_Window_Appear"));
}

TEST_F(PrivacyDialogsTest, ChangeConsentLeadsToTheConsentScreenWhoseBackGoesHome) {
    openOwner();
    openDataSettings();
    tap(centreOf(find("change_consent")));
    // The choice acts after the 0.15 s of closing; one more frame lets the new scene take over.
    advance(0.15f);
    frame();
    ASSERT_EQ(sceneTag(), PrivacyScene::kSceneTag);
    advance(PrivacyScene::kFirstScreenDelay);
    EXPECT_NE(find("accept"), nullptr);
    // The terms button tells the two modes apart: from the data settings the scene opens directly
    // on the consent screen.
    EXPECT_EQ(find("terms_accept"), nullptr);
    back();
    frame();
    EXPECT_EQ(sceneTag(), 1);
    EXPECT_FALSE(endRequested());
}

TEST_F(PrivacyDialogsTest, TheLoginAreaStartsTheLoginOnceTheCardHasGone) {
    openOwner();
    openLogin();
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_FBLOGIN);
    tap(centreOf(find("login")));
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    EXPECT_THAT(sounds(), ElementsAre("Kivo_Window_Disappear"));
    EXPECT_THAT(calls("startSYNCFriends"), IsEmpty());
    // 0.1 s is 6 frames. The host must not be called at the tap, only by the time the card has
    // left the tree.
    advance(0.1f);
    EXPECT_EQ(calls("startSYNCFriends").size(), 1u);
    EXPECT_EQ(owner->getChildByTag(FBLogin::TAG), nullptr);
    advance(0.5f);
    EXPECT_EQ(calls("startSYNCFriends").size(), 1u);
}

TEST_F(PrivacyDialogsTest, TheCloseHotspotOrATapOutsideRemovesTheCardWithoutTheHost) {
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside);
        openOwner();
        openLogin();
        tap(outside ? engine::Vec2(10, 10) : centreOf(find("close")));
        advance(0.2f);
        EXPECT_EQ(owner->getChildByTag(FBLogin::TAG), nullptr);
        EXPECT_THAT(calls("startSYNCFriends"), IsEmpty());
        // Both rounds launch the game within one test, so the engine is reset before openOwner
        // starts it again.
        engine::Director::getInstance()->reset();
    }
}

TEST_F(PrivacyDialogsTest, ATapOnTheCardAwayFromItsAreasKeepsItOpen) {
    openOwner();
    FBLogin* login = openLogin();
    auto* card = find<engine::Sprite>("card");
    // The point is given in the card's own units, mid-width and 60% up its height, and then
    // converted, so it stays on the card at whatever scale it is drawn.
    tap(card->convertToWorldSpace(engine::Vec2(card->getContentSize().width * 0.5f, card->getContentSize().height * 0.6f)));
    advance(0.2f);
    EXPECT_EQ(owner->getChildByTag(FBLogin::TAG), login);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_FBLOGIN);
}

TEST_F(PrivacyDialogsTest, OnTheSmallestScreenClassTheCardIsShownSmaller) {
    openOwner(768, 1024);
    // The expected scale belongs to this screen class only, so a frame size that led to another
    // class stops the test here.
    ASSERT_EQ(ScreenState::current().screenClass(), SCREEN_854);
    openLogin();
    EXPECT_FLOAT_EQ(find("card")->getScale(), 0.75176f);
}

}  // namespace
