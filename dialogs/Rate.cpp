#include "dialogs/Rate.h"


#include "dialogs/DialogLook.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "host/HostCalls.h"

using engine::Vec2;

Rate* Rate::createDialog() {
    Rate* dialog = engine::create<Rate>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Rate::initOptions() {
    profile = GameHelper::sharedGame();
    DialogFrame::Box box;
    box.baseHeight = 699;
    box.lessOnClass0 = 60;
    box.lessOnClass1 = 20;
    if (!frame.build(this, DIALOG_RATE, box)) return false;
    const float w = frame.boxWidth();
    const float h = frame.boxHeight();
    engine::Scale9Sprite* panel = frame.box();

    engine::Label* title = DialogLook::label(DialogLook::withLineBreak(profile->getLocalizedString("enjoying_game")), 52,
                                             DialogLook::kBlack, Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.76f));
    title->setAlignment(engine::TextAlignment::Center);
    panel->addChild(title);
    // The stars are decoration: taps on them fall through to the blocker.
    for (int k = -2; k <= 2; ++k) {
        if (engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("rate-star.png")) {
            star->setPosition(w * 0.5f + static_cast<float>(k) * 90, h * 0.57f);
            panel->addChild(star);
        }
    }
    engine::Label* text = DialogLook::label(DialogLook::withLineBreak(profile->getLocalizedString("rating_text")), 28,
                                            DialogLook::kBlack, Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.39f));
    text->setAlignment(engine::TextAlignment::Center);
    panel->addChild(text);

    rateButton = DialogLook::button(engine::Size(437, 82), DialogLook::kGreen);
    if (!rateButton) return false;
    rateButton->setPosition(w * 0.5f, h * 0.17f);
    rateButton->setName("rate");
    const engine::Size size = rateButton->getContentSize();
    rateButton->addChild(DialogLook::label(profile->getLocalizedString("rate_app"), 28, DialogLook::kWhite,
                                           Vec2(0.5f, 0.65f), Vec2(size.width / 2, size.height / 2)));
    panel->addChild(rateButton);

    addEvents();
    return true;
}

void Rate::addEvents() {
    frame.addEvents({rateButton}, [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void Rate::show() { frame.show(); }

void Rate::hide() { frame.hide(); }

void Rate::onDialogTouchEvent(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = DialogFrame::tappedTarget(touch, event);
    if (!target) return;
    if (target == rateButton) {
        profile->playSound("Kivo_ButtonClick");
        hide();
        PCRateApp();
    } else if (frame.isCloseTarget(target)) {
        hide();
    }
}
