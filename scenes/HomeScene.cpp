#include "scenes/HomeScene.h"


#include "dialogs/Coins.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/FBLogin.h"
#include "dialogs/OpenDialog.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/HitTest.h"
#include "engine/Label.h"
#include "engine/LayerGradient.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TapListener.h"
#include "engine/TransitionSlideInR.h"
#include "engine/WebView.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "scenes/PuzzleScene.h"
#include "scenes/MakerPages.h"
#include "social/menu/SocialMenu.h"
#include "social/SyncHelper.h"

namespace {

constexpr const char* kFont = "fonts/Gotham-Rounded-Bold.ttf";
const engine::Color4B kLabelShadow(0, 0, 0, 69);
// How far the footer picture's top lies above the small buttons' row; its hill's edge then
// runs along the row.
constexpr float kFooterRise = 20;

}  // namespace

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

bool HomeScene::init() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    width_ = visible.width;
    height_ = visible.height;
    if (!initWithColor(engine::Color4B(255, 255, 255, 255), width_, height_)) return false;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    profile_ = GameHelper::sharedGame();
    profile_->checkPlayed5DaysInRow();
    rowOffset_ = profile_->tallScreen ? (height_ - 1184) / 3 : 0;

    addChild(engine::LayerGradient::create(engine::Color4B(255, 255, 255, 255), engine::Color4B(164, 230, 255, 204),
                                           width_, height_ / 5));
    engine::LayerGradient* sky = engine::LayerGradient::create(
        engine::Color4B(101, 213, 255, 255), engine::Color4B(255, 255, 255, 255), width_, height_ - height_ / 3);
    sky->setPosition(0, height_ / 2.5f);
    addChild(sky);
    // The small buttons stand on a darker hill, on which their white captions read.
    if (engine::Sprite* footer = engine::Sprite::create("home-footer.png")) {
        footer->setAnchorPoint(engine::Vec2(0.5f, 1));
        footer->setPosition(width_ / 2, smallRowY() + kFooterRise);
        footer->setName("footer");
        addChild(footer);
    }

    if (engine::Sprite* logo = engine::Sprite::create("logo.png")) {
        logo->setAnchorPoint(engine::Vec2(0.5f, 1));
        logo->setPosition(width_ / 2, height_);
        addChild(logo);
    }

    playButton_ = addLargeButton("play", 0.45f * height_ + rowOffset_, "play");
    moreAppsButton_ = addLargeButton("more_apps", 0.36f * height_ + rowOffset_, "moreapps");
    coinButton_ = addLargeButton("coins", 0.27f * height_ + rowOffset_, "buycoins");

    const bool soundOn = profile_->isSoundEnabled();
    trophyButton_ = addSmallButton("trophy", "achievments.png", 0.25f * width_, "trophy");
    shareButton_ = addSmallButton("share", "mail.png", 0.5f * width_, "share");
    soundButton_ = addSmallButton("sound", soundOn ? "sound-on.png" : "sound-off.png", 0.75f * width_,
                                  soundOn ? "sound-on" : "sound-off");
    if (soundButton_) soundLabel_ = static_cast<engine::Label*>(getChildByName("sound_label"));

    socialMenu_ = SocialMenu::createSocialMenu();
    if (socialMenu_) addChild(socialMenu_, 1);

    SyncHelper* social = sharedSyncHelper();
    if (social->isRewardClaimable() && !social->getDailyRewardsSeen()) {
        if (DailyRewards* rewards = DailyRewards::createDialog()) {
            addChild(rewards, 2, DailyRewards::TAG);
            rewards->show();
            social->setDailyRewardsSeen(true);
        }
    }
    return true;
}

engine::Sprite* HomeScene::addLargeButton(const char* name, float y, const char* textKey) {
    engine::Sprite* button = engine::Sprite::createWithSpriteFrameName("button-yellow.png");
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(width_ / 2, y);
    addChild(button);
    engine::Label* label = engine::Label::createWithTTF(profile_->getLocalizedString(textKey), kFont, 28);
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
    const engine::Node* trophy = trophyButton_ ? trophyButton_ : button;
    engine::Label* label = engine::Label::createWithTTF(profile_->getLocalizedString(textKey), kFont, 14);
    label->enableShadow(kLabelShadow, engine::Size(0, -0.2f));
    label->setPosition(x, trophy->getPositionY() - trophy->getContentSize().height / 2 - 15);
    label->setName(std::string(name) + "_label");
    addChild(label);
    return button;
}

void HomeScene::onEnter() {
    engine::LayerColor::onEnter();
    OpenDialog::sceneStarted(this);
    // While the social overlay slides, a choice made in it (the daily reward) is on its way;
    // the buttons wait, so no page or dialog of theirs lands on top of it.
    touchListener_ = engine::addTapListeners(
        {soundButton_, playButton_, moreAppsButton_, coinButton_, trophyButton_, shareButton_},
        {[this](engine::Touch* touch, engine::Event* event) {
             return !(socialMenu_ && socialMenu_->getSliding()) && engine::hitTest(event->getCurrentTarget(), touch);
         },
         [this](engine::Touch* touch, engine::Event* event) {
             if (engine::Node* button = DialogFrame::tappedTarget(touch, event)) onButton(button);
         }});
}

void HomeScene::onExit() {
    if (touchListener_ && soundButton_)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
    touchListener_ = nullptr;
    engine::LayerColor::onExit();
}

void HomeScene::onButton(engine::Node* button) {
    if (button == playButton_) {
        if (engine::Scene* puzzle = createPuzzleScene())
            engine::Director::getInstance()->replaceScene(engine::TransitionSlideInR::create(0.25f, puzzle));
        profile_->playSound("Kivo_ButtonClick");
    } else if (button == soundButton_) {
        toggleSound();
    } else {
        profile_->playSound("Kivo_ButtonClick");
        if (button == coinButton_) {
            showCoins();
        } else if (button == moreAppsButton_) {
            showMoreApps();
        } else if (button == trophyButton_) {
            PCShowGameCircle();
        } else if (button == shareButton_) {
            PCShare();
        }
    }
}

void HomeScene::toggleSound() {
    const bool on = !profile_->isSoundEnabled();
    profile_->setSoundEnabled(on);
    soundButton_->setSpriteFrame(on ? "sound-on.png" : "sound-off.png");
    // Only switching on is heard: switching off is silent by nature.
    if (on) profile_->playSound("Kivo_ButtonClick");
    if (soundLabel_) soundLabel_->setString(profile_->getLocalizedString(on ? "sound-on" : "sound-off"));
}

void HomeScene::showCoins() {
    if (!coinStore_) {
        coinStore_ = Coins::createDialog();
        if (!coinStore_) return;
        addChild(coinStore_, 2);
    }
    coinStore_->show();
}

void HomeScene::showMoreApps() {
    if (!moreAppsView_) {
        moreAppsView_ = MakerPages::createMoreAppsView([this] { moreAppsView_->setVisible(false); });
        if (!moreAppsView_) return;
        addChild(moreAppsView_);
    }
    moreAppsView_->setVisible(true);
    OpenDialog::pageShown();
}

void HomeScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    switch (profile_->getDialogInfo()) {
        case DIALOG_COINS:
            if (coinStore_) coinStore_->hide(Coins::CLOSE);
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
    if (moreAppsView_ && moreAppsView_->isVisible()) {
        moreAppsView_->setVisible(false);
        return;
    }
    if (socialMenu_ && socialMenu_->getSliding()) return;
    engine::Director::getInstance()->end();
}
