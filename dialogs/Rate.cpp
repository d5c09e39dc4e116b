/*
 * Builds the rating request and sends the player to the host's rating page when the button is
 * tapped. initOptions lays out title, stars, text and button as fractions of the box and registers
 * the button; onDialogTouchEvent then either rates or closes. No answer is stored here, so whether
 * and when to ask again is up to the caller.
 */
#include "dialogs/Rate.h"


#include "dialogs/DialogLook.h"
#include "engine/base/Create.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/Touch.h"
#include "host/HostCalls.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"

using engine::Vec2;

Rate* Rate::createDialog() {
    Rate* dialog = engine::create<Rate>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Rate::initOptions() {
    DialogFrame::Box box;
    box.baseHeight = 699;
    box.lessOnClass0 = 60;
    box.lessOnClass1 = 20;
    if (!_frame.build(this, DIALOG_RATE, box)) return false;
    const float w = _frame.boxWidth();
    const float h = _frame.boxHeight();
    engine::Scale9Sprite* panel = _frame.box();

    // The line break replaces a "%s" in the localized text, so each translation chooses where its
    // title splits.
    engine::Label* title = DialogLook::label(DialogLook::withLineBreak(Strings::text("enjoying_game")), 52,
                                             DialogLook::kBlack, Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.76f));
    title->setAlignment(engine::TextAlignment::Center);
    panel->addChild(title);
    // The stars are decoration: taps on them fall through to the blocker.
    for (int k = -2; k <= 2; ++k) {
        if (engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("rate-star.png")) {
            // Five stars 90 apart around the middle: in a box 600 wide they stand at 120, 210,
            // 300, 390 and 480. A missing frame leaves the stars out without failing the dialog.
            star->setPosition(w * 0.5f + static_cast<float>(k) * 90, h * 0.57f);
            panel->addChild(star);
        }
    }
    engine::Label* text = DialogLook::label(DialogLook::withLineBreak(Strings::text("rating_text")), 28,
                                            DialogLook::kBlack, Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.39f));
    text->setAlignment(engine::TextAlignment::Center);
    panel->addChild(text);

    _rateButton = DialogLook::button(engine::Size(437, 82), DialogLook::kGreen);
    // The button is the dialog's whole purpose, so without it the build fails and createDialog
    // returns null.
    if (!_rateButton) return false;
    _rateButton->setPosition(w * 0.5f, h * 0.17f);
    _rateButton->setName("rate");
    const engine::Size size = _rateButton->getContentSize();
    // The caption is a child of the button, so its position is measured inside the button and not
    // in the box.
    _rateButton->addChild(DialogLook::label(Strings::text("rate_app"), 28, DialogLook::kWhite,
                                           Vec2(0.5f, 0.65f), Vec2(size.width / 2, size.height / 2)));
    panel->addChild(_rateButton);

    addEvents();
    return true;
}

void Rate::addEvents() {
    _frame.addEvents({_rateButton}, [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void Rate::show() { _frame.show(); }

void Rate::hide() { _frame.hide(); }

void Rate::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    if (target == _rateButton) {
        Sounds::play("Kivo_ButtonClick");
        // Closing starts before the host is called, and the call does not wait for the animation
        // to end.
        hide();
        PCRateApp();
    } else if (_frame.isCloseTarget(target)) {
        hide();
    }
}
