// The puzzle scene's wiring to the world around it: the header and button taps, the Back key,
// the slide menu's choices, the coin and background events, the banner, and going home.
#include "catalogue/LevelHelper.h"
#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "dialogs/Rate.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/TransitionSlideInL.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "puzzle/GameScene.h"
#include "scenes/HomeScene.h"

namespace {

constexpr int kDialogZOrder = 2;
constexpr float kHomeTransitionSeconds = 0.25f;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

// Three of the listeners are kept in fields because a fixed-priority listener hangs on no node:
// removeSceneEventListeners has to take them out, or their lambdas could be called with a scene
// that is gone. The free hint listener is tied to the scene itself, so it needs a flag and not a
// field.
void GameScene::addSceneEventListeners() {
    coinsChangedListener = engine::EventListenerCustom::create(
        "COINS_CHANGED_NOTIFICATION", [this](engine::EventCustom* event) { coinsChangedCallback(event); });
    dispatcher()->addEventListenerWithFixedPriority(coinsChangedListener, 1);
    goingBackgroundListener = engine::EventListenerCustom::create(
        "GOING_BACKGROUND", [this](engine::EventCustom* event) { goingBackgroundCallback(event); });
    dispatcher()->addEventListenerWithFixedPriority(goingBackgroundListener, 1);
    profileRestoredListener = engine::EventListenerCustom::create(
        GameHelper::PROFILE_RESTORED, [this](engine::EventCustom* event) { profileRestoredCallback(event); });
    dispatcher()->addEventListenerWithFixedPriority(profileRestoredListener, 1);
    // Lives as long as the scene; entering again must not add a second one (two hints per video).
    if (!freeHintListenerAdded) {
        dispatcher()->addEventListenerWithSceneGraphPriority(
            engine::EventListenerCustom::create("FREE_HINT_BY_AD_NOTIFICATION",
                                                [this](engine::EventCustom* event) { onFreeHintByAd(event); }),
            this);
        freeHintListenerAdded = true;
    }
}

// Walks the addresses of the fields, so that each field itself is cleared and not a copy. A second
// call finds only nulls and does nothing. The free hint listener is left in place.
void GameScene::removeSceneEventListeners() {
    for (engine::EventListenerCustom** listener :
         {&coinsChangedListener, &goingBackgroundListener, &profileRestoredListener}) {
        if (*listener) dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void GameScene::coinsChangedCallback(engine::EventCustom*) { header.showCoins(profile->getCoinsGrouped()); }

// Passes currentPos and not the catalogue's position, as the two can differ until
// followCataloguePosition has acted.
void GameScene::goingBackgroundCallback(engine::EventCustom*) { saveGameState(currentPos); }

void GameScene::profileRestoredCallback(engine::EventCustom*) {
    header.showCoins(profile->getCoinsGrouped());
    followCataloguePosition();
}

// With currentPos 12, the catalogue at 15 and the row not yet right, the question is loaded anew;
// with both at 12 the board and the player's tiles stay as they are.
void GameScene::followCataloguePosition() {
    // A puzzle being solved gives way to the catalogue's at once; a solved one leads there through
    // continue, and the end of the game has no puzzle to change.
    if (completedShown || board.isRowRight() || catalogue->getPos() == currentPos) return;
    populateQuestion();
}

// The tapped node's identity picks the action, and a node that matches no branch is ignored. A tap
// on continue counts only while awaitingContinue is set.
void GameScene::onHeaderTapped(engine::Node* node) {
    if (node == header.rightArea) {
        // The slide menu opens itself from its own area over the menu icon.
        profile->playSound("Kivo_Window_Appear");
    } else if (node == header.coinCounterBackground) {
        showCoins(0);
    } else if (node == askFriendsButton) {
        profile->playSound("Kivo_ButtonClick");
        PCAskFriends(currentPos);
    } else if (node == useHintButton) {
        showHints();
    } else if (node == header.leftArea) {
        // No click is played here, because goHome plays it.
        goHome();
    } else if (node == continueButton && awaitingContinue) {
        handleContinueClick();
    }
}

void GameScene::showCoins(float) { dialogs.showCoins(); }

void GameScene::showSettings() { dialogs.showSettings(); }

void GameScene::showDailyCoins() { dialogs.showDailyRewards(); }

// The dialog is created on first use and then kept as a child for later calls. When creation fails
// the field stays null, so the next call tries again.
void GameScene::showRateApp() {
    if (!rateDialog) {
        rateDialog = Rate::createDialog();
        if (!rateDialog) return;
        rateDialog->setName("rateDialog");
        addChild(rateDialog, kDialogZOrder);
    }
    rateDialog->show();
}

void GameScene::slideMenuActionCallback(int event) { dialogs.onSlideMenuChoice(event); }

// Back closes one thing at a time: the shared dialogs are asked first, then the scene's own three,
// and only with no dialog open does it lead home.
void GameScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    const int open = profile->getDialogInfo();
    if (dialogs.closeForBack(open)) return;
    switch (open) {
        case DIALOG_HINTS:
            // The number of the open dialog comes from the profile and not from this scene, so the
            // scene's pointer may still be null here.
            if (hintsDialog) hintsDialog->hide(Hints::HINT_CLOSE);
            break;
        case DIALOG_HINT_CHOOSE:
            if (hintChooseDialog) hintChooseDialog->hide(HintChoose::CHOOSE_CLOSE);
            break;
        case DIALOG_RATE:
            if (rateDialog) rateDialog->hide();
            break;
        case DIALOG_NONE:
            // While the social or slide menu is moving or open, Back must not leave the scene from
            // under it.
            if (overlaysAtRest()) goHome();
            break;
        default:
            break;
    }
}

void GameScene::goHome() {
    // The new scene is built before anything else happens, so a failure leaves the player on the
    // puzzle with no sound and no ad.
    engine::Scene* home = HomeScene::createScene();
    if (!home) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(kHomeTransitionSeconds, home));
    profile->playSound("Kivo_ButtonClick");
    PCShowFullscreenAd();
}
