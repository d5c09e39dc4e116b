#include "dialogs/Settings.h"

#include <new>
#include <string>

#include "dialogs/DialogLook.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

using engine::Vec2;

namespace {

const char* checkFrame(bool on) { return on ? "check.png" : "uncheck.png"; }

}  // namespace

Settings* Settings::createDialog() {
    Settings* dialog = engine::create<Settings>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Settings::initOptions() {
    profile = GameHelper::sharedGame();
    DialogFrame::Box box;
    box.baseHeight = 607;
    box.lessOnClass0 = 60;
    box.lessOnClass1 = 20;
    if (!frame.build(this, DIALOG_SETTINGS, box)) return false;
    const float w = frame.boxWidth();
    const float h = frame.boxHeight();

    frame.box()->addChild(DialogLook::label(profile->getLocalizedString("settings"), 64, DialogLook::kBlack,
                                            Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.8f)));
    if (!addRow(soundCheckBox, soundLabel, "sound", profile->isSoundEnabled(), h * 0.58f, "sound")) return false;
    if (!addRow(pushCheckBox, pushLabel, "push_notifications", profile->isPushNotificationsEnabled(), h * 0.38f,
                "push")) {
        return false;
    }
    addEvents();
    return true;
}

bool Settings::addRow(engine::Sprite*& checkBox, engine::Label*& label, const char* textKey, bool on, float y,
                      const char* name) {
    checkBox = engine::Sprite::createWithSpriteFrameName(checkFrame(on));
    if (!checkBox) return false;
    checkBox->setPosition(120, y);
    checkBox->setName(std::string(name) + "Check");
    frame.box()->addChild(checkBox);
    label = DialogLook::label(profile->getLocalizedString(textKey), 39, DialogLook::kBlack, Vec2(0, 0.65f),
                              Vec2(160, y));
    label->setName(std::string(name) + "Label");
    frame.box()->addChild(label);
    return true;
}

void Settings::showCheck(engine::Sprite* checkBox, bool on) { checkBox->setSpriteFrame(checkFrame(on)); }

void Settings::addEvents() {
    frame.addEvents({soundCheckBox, soundLabel, pushCheckBox, pushLabel},
                    [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void Settings::show() { frame.show(); }

void Settings::hide() { frame.hide(); }

void Settings::onDialogTouchEvent(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = DialogFrame::tappedTarget(touch, event);
    if (!target) return;
    if (target == soundCheckBox || target == soundLabel) {
        profile->setSoundEnabled(!profile->isSoundEnabled());
        showCheck(soundCheckBox, profile->isSoundEnabled());
        // Played with the new setting: turning sound off is silent.
        profile->playSound("Kivo_ButtonClick");
    } else if (target == pushCheckBox || target == pushLabel) {
        profile->setPushNotificationsEnabled(!profile->isPushNotificationsEnabled());
        showCheck(pushCheckBox, profile->isPushNotificationsEnabled());
        profile->playSound("Kivo_ButtonClick");
    } else if (frame.isCloseTarget(target)) {
        hide();
    }
}
