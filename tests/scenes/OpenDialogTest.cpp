#include <cmath>
#include <functional>
#include <string>

#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "profile/GameHelper.h"
#include "puzzle/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PrivacyScene.h"
#include "scenes/SceneTest.h"
#include "support/RecordingHost.h"

namespace {

// The open-dialog value as a fast or unlucky player meets it: whatever happens to a dialog,
// the value never names one that is not on screen, so no scene is left refusing every tap.
class OpenDialogTest : public SceneTest {
protected:
    GameHelper* profile() const { return GameHelper::sharedGame(); }
    DIALOG openDialog() const { return ScreenState::current().openDialog(); }
    void tapNode(const char* name) {
        engine::Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        tap(centreOf(node));
    }
    void play() {
        ASSERT_EQ(sceneTag(), HomeScene::kSceneTag);
        tapNode("play");
        advance(0.5f);
        ASSERT_EQ(sceneTag(), GameScene::kSceneTag);
    }
    GameScene* game() const { return find<GameScene>("parent"); }

    // The puzzle scene takes taps: a keypad tile away from the screen's edges (where the menus
    // have their drag areas) flies into the row, or one in the row flies back.
    void expectThePuzzleTakesTaps() {
        ASSERT_EQ(sceneTag(), GameScene::kSceneTag);
        ASSERT_NE(game(), nullptr);
        const int placed = game()->board().getPlacedCount();
        const bool rowFull = placed == static_cast<int>(game()->board().getSlotStates().size());
        const Emoji* tile = nullptr;
        for (const auto& candidate : game()->board().getKeypadTiles()) {
            if (candidate->getPlaced() != rowFull) continue;
            if (!tile || std::abs(centreOf(candidate.get()).x - 320) < std::abs(centreOf(tile).x - 320)) tile = candidate.get();
        }
        ASSERT_NE(tile, nullptr);
        tap(centreOf(tile));
        advance(0.5f);
        EXPECT_NE(game()->board().getPlacedCount(), placed);
    }
    // From the puzzle scene Back goes home, and there Back quits.
    void expectBackReachesHomeAndQuits() {
        back();
        advance(0.5f);
        ASSERT_EQ(sceneTag(), HomeScene::kSceneTag);
        EXPECT_EQ(openDialog(), DIALOG_NONE);
        back();
        EXPECT_TRUE(endRequested());
    }
};

TEST_F(OpenDialogTest, BackDuringAHintChoiceHandOverLeavesNoDialogBehind) {
    const struct {
        const char* name;
        std::function<void()> choose;
    } cases[] = {
        {"get coins (0.2 s)", [this] { tapNode("getCoins"); }},
        {"expose (0.2 s)", [this] { tapNode("expose"); }},
        {"the store for a hint the player cannot pay (0.15 s)",
         [this] {
             profile()->setCoins(0);
             tapNode("expose");
             advance(0.5f);
             ASSERT_EQ(openDialog(), DIALOG_HINT_CHOOSE);
             tapNode("coinsButton");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartGame();
        play();
        advance(1);
        tapNode("useHint");
        advance(0.5f);
        ASSERT_EQ(openDialog(), DIALOG_HINTS);
        c.choose();
        back();
        advance(2);
        EXPECT_EQ(sceneTag(), HomeScene::kSceneTag);
        EXPECT_EQ(openDialog(), DIALOG_NONE);
        back();
        EXPECT_TRUE(endRequested()) << "Back on the home scene quits";
        play();
        expectThePuzzleTakesTaps();
    }
}

TEST_F(OpenDialogTest, AConsentPromptOverAnOpenDialogLeavesNothingStale) {
    for (const bool onPuzzle : {true, false}) {
        SCOPED_TRACE(onPuzzle ? "the puzzle scene's coin store" : "the home scene's coin store");
        restartGame();
        if (onPuzzle) play();
        tapNode("coins");
        advance(0.3f);
        ASSERT_EQ(openDialog(), DIALOG_COINS);

        ASSERT_TRUE(testsupport::RecordingHost::callNative("handlePromptConsent"));
        advance(PrivacyScene::kFirstScreenDelay + 2.0f / 60);
        ASSERT_EQ(sceneTag(), PrivacyScene::kSceneTag);
        EXPECT_EQ(openDialog(), DIALOG_NONE);
        tapNode("terms_accept");
        advance(PrivacyScene::kConsentTapDelay);
        tapNode("accept");
        advance(0.1f);

        EXPECT_EQ(openDialog(), DIALOG_NONE);
        play();
        expectThePuzzleTakesTaps();
        expectBackReachesHomeAndQuits();
    }
}

TEST_F(OpenDialogTest, ADialogReopenedByTheSecondTapOfADoubleTapStaysAlive) {
    launchPastSplash(720, 1280);
    play();
    advance(1);
    tapNode("useHint");
    advance(0.5f);
    Hints* hints = find<Hints>("hintsDialog");
    ASSERT_NE(hints, nullptr);
    // On the solve button; once the dialog has shrunk, the same point is the hint button's.
    const engine::Vec2 finger(500, 431);
    for (const char* name : {"solve", "useHint"}) {
        const engine::Node* button = find(name);
        ASSERT_TRUE(button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(finger))) << name;
    }

    tap(finger);
    advance(0.1f);
    tap(finger);
    advance(0.5f);

    // Whatever the double tap ends in, the dialog named open is the one on top and it closes.
    auto* choose = find<HintChoose>("hintChooseDialog");
    const bool chooseOpen = choose && choose->isOpen();
    EXPECT_EQ(openDialog(), chooseOpen ? DIALOG_HINT_CHOOSE : DIALOG_HINTS);
    if (chooseOpen) {
        tapNode("close");
        advance(0.3f);
    }
    ASSERT_EQ(openDialog(), DIALOG_HINTS) << "the hints dialog is on screen at full size";
    EXPECT_EQ(hints->getChildByName("box")->getScale(), 1);
    tap(engine::Vec2(20, 20));  // outside its box
    advance(0.5f);
    EXPECT_EQ(openDialog(), DIALOG_NONE);
    EXPECT_EQ(hints->getChildByName("box")->getScale(), 0);
    expectThePuzzleTakesTaps();
}

}  // namespace
