#include "dialogs/Hints.h"


#include "catalogue/LevelHelper.h"
#include "dialogs/DialogLook.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

using engine::Vec2;

Hints* Hints::createDialog() {
    Hints* dialog = engine::create<Hints>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Hints::initOptions() {
    callback = nullptr;
    profile = GameHelper::sharedGame();
    if (!frame.build(this, DIALOG_HINTS)) return false;
    const float w = frame.boxWidth();
    const float h = frame.boxHeight();
    engine::Scale9Sprite* box = frame.box();

    box->addChild(DialogLook::label(profile->getLocalizedString("hints"), 64, DialogLook::kBlack, Vec2(0.5f, 0.65f),
                                    Vec2(w * 0.5f, h * 0.83f)));
    exposeButton = addHintButton("expose", "expose_emoji", "15", h * 0.62f);
    removeButton = addHintButton("remove", "remove_emoji", "15", h * 0.47f);
    solveButton = addHintButton("solve", "solve_question", "30", h * 0.32f);

    getCoinsButton = DialogLook::button(engine::Size(345, 71), DialogLook::kYellow);
    if (!exposeButton || !removeButton || !solveButton || !getCoinsButton) return false;
    getCoinsButton->setPosition(w * 0.5f, h * 0.15f);
    getCoinsButton->setName("getCoins");
    const engine::Size coinsSize = getCoinsButton->getContentSize();
    getCoinsButton->addChild(DialogLook::label(profile->getLocalizedString("get_coins"), 36, DialogLook::kBlack,
                                               Vec2(0.5f, 0.65f), Vec2(coinsSize.width / 2, coinsSize.height / 2)));
    box->addChild(getCoinsButton);

    addEvents();
    return true;
}

engine::Scale9Sprite* Hints::addHintButton(const char* name, const char* textKey, const char* price, float y) {
    engine::Scale9Sprite* button = DialogLook::button(engine::Size(482, 79), DialogLook::kGreen);
    if (!button) return nullptr;
    const float bw = button->getContentSize().width;
    const float bh = button->getContentSize().height;
    button->setPosition(frame.boxWidth() * 0.5f, y);
    button->setName(name);
    button->addChild(DialogLook::label(profile->getLocalizedString(textKey), 28, DialogLook::kWhite, Vec2(0, 0.65f),
                                       Vec2(30, bh * 0.5f)));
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
    frame.box()->addChild(button);
    return button;
}

void Hints::addEvents() {
    frame.addEvents({exposeButton, removeButton, solveButton, getCoinsButton},
                    [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

bool Hints::isRemoveUsed() const {
    return LevelHelper::sharedLevelHelper()->getPos() == profile->getLastLetterRemovedPos();
}

void Hints::show() {
    removeButton->setColor(isRemoveUsed() ? DialogLook::kGrey : DialogLook::kGreen);
    frame.show();
}

void Hints::hide(EventType event) {
    frame.hide([this, event] {
        if (callback) callback(event);
    });
}

void Hints::registerCallback(Callback newCallback) { callback = std::move(newCallback); }

void Hints::onDialogTouchEvent(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = DialogFrame::tappedTarget(touch, event);
    if (!target) return;
    if (target == exposeButton) {
        hide(HINT_EXPOSE);
    } else if (target == removeButton) {
        if (!isRemoveUsed()) hide(HINT_REMOVE);
    } else if (target == solveButton) {
        hide(HINT_SOLVE);
    } else if (target == getCoinsButton) {
        hide(HINT_GET_COINS);
    } else if (frame.isCloseTarget(target)) {
        hide(HINT_CLOSE);
    }
}
