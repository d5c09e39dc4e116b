/*
 * Builds the login permission card, grows it in and turns a tap into a plain close or a login
 * request. Everything is built and hooked up once, in initOptions; later touches go through
 * onDialogTouchEvent to hide. There the choice is kept in _event until the closing animation ends,
 * when the dialog removes itself and, for a login that is still due, calls the host.
 */
#include "dialogs/FBLogin.h"

#include "dialogs/OpenDialog.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/nodes/Sprite.h"
#include "host/HostCalls.h"

FBLogin* FBLogin::createDialog() {
    FBLogin* dialog = engine::create<FBLogin>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool FBLogin::initOptions() {
    DialogFrame::Card look;
    look.picture = "fb-permission.png";
    look.hotspotSize = 80;
    look.dim.opacity = 100;
    look.dim.fadeInSeconds = 0.3f;
    if (!_frame.build(this, DIALOG_FBLOGIN, look)) return false;
    engine::Sprite* card = _frame.card();
    // It grows in from half its size as it fades in.
    card->setScale(_frame.scaleFactor() * 0.5f);
    // This and the half scale are the start values for show, which animates to 255 and to the full
    // scale factor: at a factor of 0.8 the card grows from 0.4 to 0.8.
    card->setOpacity(0);
    const engine::Size size = card->getContentSize();

    _loginArea = engine::Sprite::create();
    _loginArea->setName("login");
    _loginArea->setContentSize(engine::Size(320, 100));
    _loginArea->setPosition(size.width * 0.5f, size.height * 0.285f);
    card->addChild(_loginArea);

    engine::Label* text = engine::Label::createWithTTF(TEXT, "fonts/Gotham-Rounded-Bold.ttf", 34, 0.925f * size.width,
                                                       engine::TextAlignment::Center);
    text->setColor(engine::Color3B(0, 0, 0));
    text->setPosition(size.width * 0.5f, size.height * 0.825f);
    card->addChild(text);

    addEvents();
    return true;
}

void FBLogin::addEvents() {
    _frame.addEvents({_loginArea}, [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void FBLogin::show() {
    _frame.show(engine::Spawn::create({engine::FadeTo::create(0.3f, 255),
                                       engine::EaseBackInOut::create(engine::ScaleTo::create(0.3f, _frame.scaleFactor()))}));
}

void FBLogin::hide(EventType event) {
    _event = event;
    // Taken before the shrink starts, so a dialog or page shown during it makes isDue false and
    // the login is dropped.
    const OpenDialog::Handover handover(this);
    _frame.hideThen([this, handover] {
        // Removing may free the dialog: decide first.
        const bool login = _event == LOGIN && handover.isDue();
        // From here the dialog has no parent, so isDue asked any later could not find the running
        // scene above it.
        removeFromParent();
        if (login) PCStartSYNCFriends();
    });
}

void FBLogin::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    if (target == _loginArea) {
        hide(LOGIN);
    } else if (_frame.isCloseTarget(target)) {
        hide(CLOSE);
    }
}
