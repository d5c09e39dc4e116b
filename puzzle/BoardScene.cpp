/*
 * Builds and runs what the puzzle screens share: background, header, overlays, dialogs, header
 * taps and the Back key. A derived scene calls initLayer first, since it fetches the profile the
 * header reads, and addHeader before addHeaderTouchEvents, which hangs its listeners on the
 * header's nodes. Taps pass the gate in onTouchBegan and are sorted by node in onTouchEnded, where
 * a node outside the header goes to onButtonTapped. The header's left area and the Back key both
 * end in goHome.
 */
#include "puzzle/BoardScene.h"

#include "catalogue/LevelHelper.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/TapListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/LayerGradient.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionSlideInL.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "scenes/HomeScene.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"
#include "socialmenu/SocialMenu.h"

namespace {

constexpr float kHomeSlideSeconds = 0.25f;

}  // namespace

// The board receives this object twice, as its layer and as its listener. The derived scene is not
// constructed yet at this point, so rowFilled has no implementation to run and must not be called
// from the board's constructor.
BoardScene::BoardScene(DecoyRule rule) : _board(this, rule, *this) {}

bool BoardScene::initLayer() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!initWithColor(engine::Color4B(255, 255, 255, 255), visible.width, visible.height)) return false;
    _profile = GameHelper::sharedGame();
    _catalogue = LevelHelper::sharedLevelHelper();
    // Input starts locked, so onTouchBegan refuses every touch until the board is set ready.
    _board.setInputReady(false);
    return true;
}

void BoardScene::addBackground() {
    const float W = _board.getLayout().width;
    const float H = _board.getLayout().height;
    auto* background = engine::LayerGradient::create(engine::Color4B(101, 213, 255, 255),
                                                     engine::Color4B(255, 255, 255, 255));
    // For a height of 1048 the gradient starts at about 349 and is about 699 high; below it the
    // white of the layer itself shows.
    background->setContentSize(engine::Size(W, H - H / 3));
    background->setPosition(0, H / 3);
    addChild(background);
}

void BoardScene::addKeyListener() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BoardScene::addHeader(const SceneHeader::Style& style) {
    _header = SceneHeader::build(this, _board.getLayout(), style, _profile->getCoinsGrouped(), Strings::text("level"));
}

void BoardScene::addOverlays() {
    constexpr int kOverlayZOrder = 1;
    // An overlay that cannot be created is simply left out. The names given here are the ones
    // overlaysAtRest searches for, so they have to stay the same in both places.
    if (SocialMenu* social = SocialMenu::createSocialMenu()) addChild(social, kOverlayZOrder, "socialMenu");
    if (SlideMenu* menu = SlideMenu::create(true)) {
        menu->registerCallback([this](SlideMenu::EventType event) { slideMenuActionCallback(event); });
        addChild(menu, kOverlayZOrder, "slideMenu");
    }
}

bool BoardScene::overlaysAtRest() const {
    auto* social = dynamic_cast<SocialMenu*>(getChildByName("socialMenu"));
    auto* menu = dynamic_cast<SlideMenu*>(getChildByName("slideMenu"));
    // A missing overlay counts as at rest, so it cannot block the Back key.
    return !(social && social->getSliding()) && !(menu && menu->isOpenOrJustHidden());
}

void BoardScene::addHeaderTouchEvents(const std::vector<engine::Node*>& buttons) {
    std::vector<engine::Node*> nodes{_header.rightArea, _header.coinCounterBackground, _header.leftArea};
    nodes.insert(nodes.end(), buttons.begin(), buttons.end());
    engine::addNodeTapListeners(nodes, {[this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
                                        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); }});
}

void BoardScene::showHeaderCoins() { _header.showCoins(_profile->getCoinsGrouped()); }

void BoardScene::removeListeners(std::initializer_list<engine::EventListenerCustom**> listeners) {
    // The double pointer lets the caller's own fields be cleared, so a second call finds null and
    // removes nothing twice.
    for (engine::EventListenerCustom** listener : listeners) {
        if (*listener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void BoardScene::updateProgress() { _header.showProgress(_catalogue->getPos(), _catalogue->getTotalQuestions()); }

bool BoardScene::onTouchBegan(engine::Touch*, engine::Event*) {
    // Both conditions are tested when the touch begins; onTouchEnded does not test them again.
    return _board.isInputReady() && ScreenState::current().openDialog() == DIALOG_NONE;
}

void BoardScene::onTouchEnded(engine::Touch*, engine::Event* event) {
    engine::Node* node = event->getCurrentTarget();
    if (node == _header.rightArea) {
        // The slide menu opens itself from its own area over the menu icon.
        Sounds::play("Kivo_Window_Appear");
    } else if (node == _header.coinCounterBackground) {
        showCoins();
    } else if (node == _header.leftArea) {
        goHome();
    } else {
        onButtonTapped(node);
    }
}

void BoardScene::showCoins(float) { _dialogs.showCoins(); }

void BoardScene::showSettings() { _dialogs.showSettings(); }

void BoardScene::showDailyCoins() { _dialogs.showDailyRewards(); }

void BoardScene::slideMenuActionCallback(SlideMenu::EventType event) { _dialogs.onSlideMenuChoice(event); }

void BoardScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    const int open = ScreenState::current().openDialog();
    // The order matters: the shared dialogs may close first, then the scene's own, and any other
    // open dialog still uses up the key. One press therefore never closes a dialog and leaves the
    // scene as well.
    if (_dialogs.closeForBack(open) || closeOwnDialog(open) || open != DIALOG_NONE) return;
    // The overlay and the menu take this key themselves while they are in the way.
    if (overlaysAtRest()) goHome();
}

void BoardScene::goHome(bool withSound) {
    if (_leaving) return;
    engine::Scene* home = HomeScene::createScene();
    if (!home) return;
    // Set only once the home scene exists, so after a failed creation a later call can try again.
    // From here on, another tap or Back press during the 0.25 second slide cannot replace the
    // scene a second time or ask for a second ad.
    _leaving = true;
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(kHomeSlideSeconds, home));
    if (withSound) Sounds::play("Kivo_ButtonClick");
    PCShowFullscreenAd();
}
