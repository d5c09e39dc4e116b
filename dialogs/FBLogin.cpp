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
    _profile = GameHelper::sharedGame();
    _scaleFactor = scaleForScreen(_profile->getScreenType());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    _dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 640, visible.height);
    addChild(_dim);

    _card = engine::Sprite::create("fb-permission.png");
    if (!_card) return false;
    _card->setName("card");
    _card->setPosition(centre);
    _card->setScale(_scaleFactor * 0.5f);
    _card->setOpacity(0);
    addChild(_card);
    const engine::Size card = _card->getContentSize();

    _blocker = engine::Sprite::create();
    _blocker->setContentSize(engine::Size(card.width * _scaleFactor, card.height * _scaleFactor));
    _blocker->setPosition(centre);
    _dim->addChild(_blocker);

    _closeHotspot = engine::Sprite::create();
    _closeHotspot->setName("close");
    _closeHotspot->setContentSize(engine::Size(80, 80));
    _closeHotspot->setPosition(card.width - 40, card.height - 40);
    _card->addChild(_closeHotspot);

    _loginArea = engine::Sprite::create();
    _loginArea->setName("login");
    _loginArea->setContentSize(engine::Size(320, 100));
    _loginArea->setPosition(card.width * 0.5f, card.height * 0.285f);
    _card->addChild(_loginArea);

    engine::Label* text = engine::Label::createWithTTF(TEXT, "fonts/Gotham-Rounded-Bold.ttf", 34, 0.925f * card.width,
                                                       engine::TextAlignment::Center);
    text->setColor(engine::Color3B(0, 0, 0));
    text->setPosition(card.width * 0.5f, card.height * 0.825f);
    _card->addChild(text);

    addEvents();
    return true;
}

void FBLogin::addEvents() {
    DialogFrame::listenForTaps({_blocker, _dim, _closeHotspot, _loginArea}, DIALOG_FBLOGIN,
                               [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void FBLogin::show() {
    _card->runAction(engine::Spawn::create(
        {engine::FadeTo::create(0.3f, 255), engine::EaseBackInOut::create(engine::ScaleTo::create(0.3f, _scaleFactor))}));
    _dim->runAction(engine::FadeTo::create(0.3f, 100));
    OpenDialog::shown(this, DIALOG_FBLOGIN);
    _profile->playSound("Kivo_Window_Appear");
}

void FBLogin::hide(EventType event) {
    _event = event;
    _dim->runAction(engine::FadeTo::create(0.1f, 0));
    const OpenDialog::Handover handover(this);
    _card->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 0), engine::CallFunc::create([this, handover] {
                                                   // Removing may free the dialog: decide first.
                                                   const bool login = _event == LOGIN && handover.isDue();
                                                   removeFromParent();
                                                   if (login) PCStartSYNCFriends();
                                               })}));
    OpenDialog::hidden(this);
    _profile->playSound("Kivo_Window_Disappear");
}

void FBLogin::onDialogTouchEvent(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = DialogFrame::tappedTarget(touch, event);
    if (target == _loginArea) {
        hide(LOGIN);
    } else if (target == _dim || target == _closeHotspot) {
        hide(CLOSE);
    }
}
