/*
 * Shows the hints menu and reports the choice to a registered callback. initOptions builds the
 * three priced buttons and the coin store button; show recolours the remove button for the current
 * puzzle, and a tap leads through hide to the callback once the frame has closed. Whether remove
 * may be used is worked out from the level position and the profile at each question, so no flag
 * has to be reset between puzzles.
 */
#include "dialogs/Hints.h"


#include "catalogue/LevelHelper.h"
#include "dialogs/DialogLook.h"
#include "engine/base/Create.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/Touch.h"
#include "profile/GameHelper.h"
#include "screen/Strings.h"

using engine::Vec2;

Hints* Hints::createDialog() {
    Hints* dialog = engine::create<Hints>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Hints::initOptions() {
    _callback = nullptr;
    _profile = GameHelper::sharedGame();
    if (!_frame.build(this, DIALOG_HINTS)) return false;
    const float w = _frame.boxWidth();
    const float h = _frame.boxHeight();
    engine::Scale9Sprite* box = _frame.box();

    box->addChild(DialogLook::label(Strings::text("hints"), 64, DialogLook::kBlack, Vec2(0.5f, 0.65f),
                                    Vec2(w * 0.5f, h * 0.83f)));
    // The prices are plain label texts that must agree with HintChoose::priceOf. The rows are 0.15
    // of the box height apart: in a box 800 high they sit at 496, 376 and 256.
    _exposeButton = addHintButton("expose", "expose_emoji", "15", h * 0.62f);
    _removeButton = addHintButton("remove", "remove_emoji", "15", h * 0.47f);
    _solveButton = addHintButton("solve", "solve_question", "30", h * 0.32f);

    _getCoinsButton = DialogLook::button(engine::Size(345, 71), DialogLook::kYellow);
    // One check covers all four buttons and comes before addEvents, so no null target is
    // registered.
    if (!_exposeButton || !_removeButton || !_solveButton || !_getCoinsButton) return false;
    _getCoinsButton->setPosition(w * 0.5f, h * 0.15f);
    _getCoinsButton->setName("getCoins");
    const engine::Size coinsSize = _getCoinsButton->getContentSize();
    _getCoinsButton->addChild(DialogLook::label(Strings::text("get_coins"), 36, DialogLook::kBlack,
                                               Vec2(0.5f, 0.65f), Vec2(coinsSize.width / 2, coinsSize.height / 2)));
    box->addChild(_getCoinsButton);

    addEvents();
    return true;
}

// Returns null when the nine-slice cannot be made. A missing coin picture is tolerated, and the
// button then shows its price alone.
engine::Scale9Sprite* Hints::addHintButton(const char* name, const char* textKey, const char* price, float y) {
    engine::Scale9Sprite* button = DialogLook::button(engine::Size(482, 79), DialogLook::kGreen);
    if (!button) return nullptr;
    const float bw = button->getContentSize().width;
    const float bh = button->getContentSize().height;
    button->setPosition(_frame.boxWidth() * 0.5f, y);
    button->setName(name);
    button->addChild(DialogLook::label(Strings::text(textKey), 28, DialogLook::kWhite, Vec2(0, 0.65f),
                                       Vec2(30, bh * 0.5f)));
    // Placed by fractions of the button's width: at 482 the price is centred near 443 and the coin
    // near 405, to its left.
    engine::Label* priceLabel =
        DialogLook::label(price, 20, DialogLook::kWhite, Vec2(0.5f, 0.65f), Vec2(bw * 0.92f, bh * 0.5f));
    priceLabel->setTag(kPriceTag);
    button->addChild(priceLabel);
    if (engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("crown.png")) {
        coin->setScale(0.57f);
        coin->setPosition(bw * 0.84f, bh * 0.5f);
        coin->setTag(kCoinTag);
        button->addChild(coin);
    }
    _frame.box()->addChild(button);
    return button;
}

void Hints::addEvents() {
    _frame.addEvents({_exposeButton, _removeButton, _solveButton, _getCoinsButton},
                    [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

bool Hints::isRemoveUsed() const {
    // Compares the current position with the one where letters were last removed, so moving to
    // another puzzle makes the hint available again.
    return LevelHelper::sharedLevelHelper()->getPos() == _profile->getLastLetterRemovedPos();
}

void Hints::show() {
    // Set in both directions, because a button greyed for one puzzle must turn green again for the
    // next.
    _removeButton->setColor(isRemoveUsed() ? DialogLook::kGrey : DialogLook::kGreen);
    _frame.show();
}

void Hints::hide(EventType event) {
    // _callback is read when the closing is done and not at the tap, so one registered in between
    // receives the event.
    _frame.hide([this, event] {
        if (_callback) _callback(event);
    });
}

void Hints::registerCallback(Callback newCallback) { _callback = std::move(newCallback); }

void Hints::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    if (target == _exposeButton) {
        hide(HINT_EXPOSE);
    } else if (target == _removeButton) {
        // When the hint is already used the tap does nothing and the menu stays open; the grey
        // colour alone would not stop it.
        if (!isRemoveUsed()) hide(HINT_REMOVE);
    } else if (target == _solveButton) {
        hide(HINT_SOLVE);
    } else if (target == _getCoinsButton) {
        hide(HINT_GET_COINS);
    } else if (_frame.isCloseTarget(target)) {
        hide(HINT_CLOSE);
    }
}
