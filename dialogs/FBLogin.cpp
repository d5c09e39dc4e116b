#include "dialogs/FBLogin.h"


#include "dialogs/DialogFrame.h"
#include "dialogs/OpenDialog.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"

FBLogin* FBLogin::createDialog() {
    FBLogin* dialog = engine::create<FBLogin>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

float FBLogin::scaleForScreen(int screenType) {
    switch (screenType) {
        case SCREEN_854: return 0.75176f;
        case SCREEN_960: return 0.84507f;
        case SCREEN_1048: return 0.92253f;
        default: return 1.0f;
    }
}

bool FBLogin::initOptions() {
    profile_ = GameHelper::sharedGame();
    scaleFactor_ = scaleForScreen(profile_->getScreenType());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 640, visible.height);
    addChild(dim_);

    card_ = engine::Sprite::create("fb-permission.png");
    if (!card_) return false;
    card_->setName("card");
    card_->setPosition(centre);
    card_->setScale(scaleFactor_ * 0.5f);
    card_->setOpacity(0);
    addChild(card_);
    const engine::Size card = card_->getContentSize();

    blocker_ = engine::Sprite::create();
    blocker_->setContentSize(engine::Size(card.width * scaleFactor_, card.height * scaleFactor_));
    blocker_->setPosition(centre);
    dim_->addChild(blocker_);

    closeHotspot_ = engine::Sprite::create();
    closeHotspot_->setName("close");
    closeHotspot_->setContentSize(engine::Size(80, 80));
    closeHotspot_->setPosition(card.width - 40, card.height - 40);
    card_->addChild(closeHotspot_);

    loginArea_ = engine::Sprite::create();
    loginArea_->setName("login");
    loginArea_->setContentSize(engine::Size(320, 100));
    loginArea_->setPosition(card.width * 0.5f, card.height * 0.285f);
    card_->addChild(loginArea_);

    engine::Label* text = engine::Label::createWithTTF(TEXT, "fonts/Gotham-Rounded-Bold.ttf", 34, 0.925f * card.width,
                                                       engine::TextAlignment::Center);
    text->setColor(engine::Color3B(0, 0, 0));
    text->setPosition(card.width * 0.5f, card.height * 0.825f);
    card_->addChild(text);

    addEvents();
    return true;
}

void FBLogin::addEvents() {
    DialogFrame::listenForTaps({blocker_, dim_, closeHotspot_, loginArea_}, DIALOG_FBLOGIN,
                               [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void FBLogin::show() {
    card_->runAction(engine::Spawn::create(
        {engine::FadeTo::create(0.3f, 255), engine::EaseBackInOut::create(engine::ScaleTo::create(0.3f, scaleFactor_))}));
    dim_->runAction(engine::FadeTo::create(0.3f, 100));
    OpenDialog::shown(this, DIALOG_FBLOGIN);
    profile_->playSound("Kivo_Window_Appear");
}

void FBLogin::hide(EventType event) {
    event_ = event;
    dim_->runAction(engine::FadeTo::create(0.1f, 0));
    const OpenDialog::Handover handover(this);
    card_->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 0), engine::CallFunc::create([this, handover] {
                                                   // Removing may free the dialog: decide first.
                                                   const bool login = event_ == LOGIN && handover.isDue();
                                                   removeFromParent();
                                                   if (login) PCStartSYNCFriends();
                                               })}));
    OpenDialog::hidden(this);
    profile_->playSound("Kivo_Window_Disappear");
}

void FBLogin::onDialogTouchEvent(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = DialogFrame::tappedTarget(touch, event);
    if (target == loginArea_) {
        hide(LOGIN);
    } else if (target == dim_ || target == closeHotspot_) {
        hide(CLOSE);
    }
}
