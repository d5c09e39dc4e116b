/*
 * Builds the title screen and routes taps and the Back key to its pages and dialogs. `init`
 * measures the screen, then creates background, buttons, social overlay and perhaps the
 * daily-reward dialog. Tap listeners are set up in `onEnter`, and `onButton` picks the action by
 * comparing the tapped node with the stored button pointers. The coin store and the more-apps page
 * are created when first asked for and then reused. Buttons and Back both take into account
 * whether the overlay is sliding.
 */
#include "scenes/HomeScene.h"


#include "dialogs/Coins.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/FBLogin.h"
#include "dialogs/OpenDialog.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/text/Label.h"
#include "engine/nodes/LayerGradient.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/TapListener.h"
#include "engine/nodes/TransitionSlideInR.h"
#include "engine/pages/WebView.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "scenes/PuzzleScene.h"
#include "scenes/MakerPages.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"
#include "socialmenu/SocialMenu.h"
#include "social/SyncHelper.h"

namespace {

constexpr const char* kFont = "fonts/Gotham-Rounded-Bold.ttf";
const engine::Color4B kLabelShadow(0, 0, 0, 69);
// How far the footer picture's top lies above the small buttons' row; its hill's edge then
// runs along the row.
constexpr float kFooterRise = 20;

}  // namespace

// The layer is made first, so a failed `init` gives a null result and no empty scene is created.
engine::Scene* HomeScene::createScene() {
    HomeScene* layer = create();
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    layer->setName("parent");
    scene->setTag(kSceneTag);
    scene->addChild(layer);
    return scene;
}

HomeScene* HomeScene::create() {
    return engine::create<HomeScene>();
}

// The order matters: the size and `_rowOffset` must be set before the footer and the buttons,
// whose heights are computed from them, and `_profile` before the sound button, whose picture and
// caption depend on the saved setting.
bool HomeScene::init() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    _width = visible.width;
    _height = visible.height;
    if (!initWithColor(engine::Color4B(255, 255, 255, 255), _width, _height)) return false;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    _profile = GameHelper::sharedGame();
    _profile->checkPlayed5DaysInRow();
    // On a tall screen 1384 units high the rows move up by (1384 - 1184) / 3, about 66.7 units.
    _rowOffset = ScreenState::current().isTallScreen() ? (_height - 1184) / 3 : 0;

    addChild(engine::LayerGradient::create(engine::Color4B(255, 255, 255, 255), engine::Color4B(164, 230, 255, 204),
                                           _width, _height / 5));
    // The sky begins at 0.4 of the height and is two thirds of it tall, so it runs a little past
    // the top edge. The gradient below ends at 0.2 of the height, and between the two the layer's
    // own white shows.
    engine::LayerGradient* sky = engine::LayerGradient::create(
        engine::Color4B(101, 213, 255, 255), engine::Color4B(255, 255, 255, 255), _width, _height - _height / 3);
    sky->setPosition(0, _height / 2.5f);
    addChild(sky);
    // The small buttons stand on a darker hill, on which their white captions read.
    if (engine::Sprite* footer = engine::Sprite::create("home-footer.png")) {
        footer->setAnchorPoint(engine::Vec2(0.5f, 1));
        footer->setPosition(_width / 2, smallRowY() + kFooterRise);
        footer->setName("footer");
        addChild(footer);
    }

    if (engine::Sprite* logo = engine::Sprite::create("logo.png")) {
        logo->setAnchorPoint(engine::Vec2(0.5f, 1));
        logo->setPosition(_width / 2, _height);
        addChild(logo);
    }

    // The large buttons are 0.09 of the height apart, and the same offset is added to each, so a
    // tall screen moves the group without spreading it.
    _playButton = addLargeButton("play", 0.45f * _height + _rowOffset, "play");
    _moreAppsButton = addLargeButton("more_apps", 0.36f * _height + _rowOffset, "moreapps");
    _coinButton = addLargeButton("coins", 0.27f * _height + _rowOffset, "buycoins");

    const bool soundOn = _profile->isSoundEnabled();
    // The trophy has to be created first, because `addSmallButton` places the captions of the row
    // by `_trophyButton`.
    _trophyButton = addSmallButton("trophy", "achievments.png", 0.25f * _width, "trophy");
    _shareButton = addSmallButton("share", "mail.png", 0.5f * _width, "share");
    _soundButton = addSmallButton("sound", soundOn ? "sound-on.png" : "sound-off.png", 0.75f * _width,
                                  soundOn ? "sound-on" : "sound-off");
    // `addSmallButton` returns only the sprite, so the caption is fetched by the name it was given
    // there, the button's name plus "_label". Renaming the button means changing this lookup too.
    if (_soundButton) _soundLabel = static_cast<engine::Label*>(getChildByName("sound_label"));

    _socialMenu = SocialMenu::createSocialMenu();
    // Order 1 puts the overlay above the buttons and below the coin store and the daily rewards,
    // which are added at 2.
    if (_socialMenu) addChild(_socialMenu, 1);

    SyncHelper* social = sharedSyncHelper();
    // The reward is marked as seen only after the dialog has been created and shown, so a failed
    // creation leaves it to be offered at a later chance.
    if (social->isRewardClaimable() && !social->getDailyRewardsSeen()) {
        if (DailyRewards* rewards = DailyRewards::createDialog()) {
            addChild(rewards, 2, DailyRewards::TAG);
            rewards->show();
            social->setDailyRewardsSeen(true);
        }
    }
    return true;
}

// The caption is added to the layer, not to the button, so moving or hiding the button later would
// leave its caption behind. A missing picture gives null and no caption.
engine::Sprite* HomeScene::addLargeButton(const char* name, float y, const char* textKey) {
    engine::Sprite* button = engine::Sprite::createWithSpriteFrameName("button-yellow.png");
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(_width / 2, y);
    addChild(button);
    engine::Label* label = engine::Label::createWithTTF(Strings::text(textKey), kFont, 28);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.65f));
    label->enableShadow(kLabelShadow, engine::Size(0, -1));
    label->setPosition(button->getPosition());
    addChild(label);
    return button;
}

engine::Sprite* HomeScene::addSmallButton(const char* name, const char* frame, float x, const char* textKey) {
    engine::Sprite* button = engine::Sprite::createWithSpriteFrameName(frame);
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(x, smallRowY());
    addChild(button);
    // Every label of the row hangs below the trophy, the first button of the row.
    const engine::Node* trophy = _trophyButton ? _trophyButton : button;
    engine::Label* label = engine::Label::createWithTTF(Strings::text(textKey), kFont, 14);
    label->enableShadow(kLabelShadow, engine::Size(0, -0.2f));
    label->setPosition(x, trophy->getPositionY() - trophy->getContentSize().height / 2 - 15);
    label->setName(std::string(name) + "_label");
    addChild(label);
    return button;
}

// The first callback accepts a touch unless the overlay exists and is sliding. The second passes
// on the node that was hit, so one pair of callbacks serves all the buttons.
void HomeScene::onEnter() {
    engine::LayerColor::onEnter();
    ScreenState::current().sceneStarted(this);
    // While the social overlay slides, a choice made in it (the daily reward) is on its way;
    // the buttons wait, so no page or dialog of theirs lands on top of it.
    _touchListener = engine::addNodeTapListeners(
        {_soundButton, _playButton, _moreAppsButton, _coinButton, _trophyButton, _shareButton},
        {[this](engine::Touch*, engine::Event*) { return !(_socialMenu && _socialMenu->getSliding()); },
         [this](engine::Touch*, engine::Event* event) { onButton(event->getCurrentTarget()); }});
}

// The pointer is cleared so that nothing refers to the old listener before the next `onEnter`
// stores a new one.
void HomeScene::onExit() {
    if (_touchListener && _soundButton)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener = nullptr;
    engine::LayerColor::onExit();
}

// The sound button is handled apart from the shared click, because `toggleSound` decides by the
// new setting whether a click is played. If the puzzle scene cannot be created, the title screen
// stays, though the click is still heard.
void HomeScene::onButton(engine::Node* button) {
    if (button == _playButton) {
        if (engine::Scene* puzzle = createPuzzleScene())
            engine::Director::getInstance()->replaceScene(engine::TransitionSlideInR::create(0.25f, puzzle));
        Sounds::play("Kivo_ButtonClick");
    } else if (button == _soundButton) {
        toggleSound();
    } else {
        Sounds::play("Kivo_ButtonClick");
        if (button == _coinButton) {
            showCoins();
        } else if (button == _moreAppsButton) {
            showMoreApps();
        } else if (button == _trophyButton) {
            PCShowGameCircle();
        } else if (button == _shareButton) {
            PCShare();
        }
    }
}

// Picture and caption are both chosen from the value just saved, so they stay in step with it. The
// button is used without a null check: the call comes from `onButton` once the tapped node has
// matched it.
void HomeScene::toggleSound() {
    const bool on = !_profile->isSoundEnabled();
    _profile->setSoundEnabled(on);
    _soundButton->setSpriteFrame(on ? "sound-on.png" : "sound-off.png");
    // Only switching on is heard: switching off is silent by nature.
    if (on) Sounds::play("Kivo_ButtonClick");
    if (_soundLabel) _soundLabel->setString(Strings::text(on ? "sound-on" : "sound-off"));
}

void HomeScene::showCoins() {
    if (!_coinStore) {
        _coinStore = Coins::createDialog();
        if (!_coinStore) return;
        addChild(_coinStore, 2);
    }
    _coinStore->show();
}

// The closing callback reads `_moreAppsView` when it runs, by which time the member has been
// assigned. It only hides the page, so the next call shows the same view again.
void HomeScene::showMoreApps() {
    if (!_moreAppsView) {
        _moreAppsView = MakerPages::createMoreAppsView([this] { _moreAppsView->setVisible(false); });
        if (!_moreAppsView) return;
        addChild(_moreAppsView);
    }
    _moreAppsView->setVisible(true);
    OpenDialog::pageShown();
}

// Back acts on one thing per press, in this order: an open dialog, the more-apps page, then the
// overlay, and only if none of them claims it does the game end. A listed dialog uses up the press
// even if its node is not found; other dialog values go on to the checks below.
void HomeScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    switch (ScreenState::current().openDialog()) {
        case DIALOG_COINS:
            if (_coinStore) _coinStore->hide(Coins::CLOSE);
            return;
        case DIALOG_DAILY_REWARDS:
            if (auto* rewards = dynamic_cast<DailyRewards*>(getChildByTag(DailyRewards::TAG))) rewards->hide(0);
            return;
        case DIALOG_FBLOGIN:
            if (auto* login = dynamic_cast<FBLogin*>(getChildByTag(FBLogin::TAG))) login->hide(FBLogin::CLOSE);
            return;
        default:
            break;
    }
    if (_moreAppsView && _moreAppsView->isVisible()) {
        _moreAppsView->setVisible(false);
        return;
    }
    // During a slide the press is dropped, so it cannot quit the game while a choice made in the
    // overlay is still on its way.
    if (_socialMenu && _socialMenu->getSliding()) return;
    engine::Director::getInstance()->end();
}
