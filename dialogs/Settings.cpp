/*
 * Shows the sound and push notification switches and writes each change straight to the shared
 * profile. initOptions builds a check box and a label for each setting from the profile's current
 * values; a tap on either flips the setting and redraws the box. There is no confirm step, so
 * closing the dialog neither saves nor undoes anything.
 */
#include "dialogs/Settings.h"

#include <new>
#include <string>

#include "dialogs/DialogLook.h"
#include "engine/base/Create.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/Touch.h"
#include "profile/GameHelper.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"

using engine::Vec2;

namespace {

// Used both to create a box and to redraw it, so the two always agree on the pictures.
const char* checkFrame(bool on) { return on ? "check.png" : "uncheck.png"; }

}  // namespace

Settings* Settings::createDialog() {
    Settings* dialog = engine::create<Settings>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Settings::initOptions() {
    // Must be set before the rows are added, since they read their first state from it.
    _profile = GameHelper::sharedGame();
    DialogFrame::Box box;
    box.baseHeight = 607;
    box.lessOnClass0 = 60;
    box.lessOnClass1 = 20;
    if (!_frame.build(this, DIALOG_SETTINGS, box)) return false;
    const float w = _frame.boxWidth();
    const float h = _frame.boxHeight();

    _frame.box()->addChild(DialogLook::label(Strings::text("settings"), 64, DialogLook::kBlack,
                                            Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.8f)));
    // The stored values are read here and after each toggle; show only opens the frame and does
    // not read them again.
    if (!addRow(_soundCheckBox, _soundLabel, "sound", _profile->isSoundEnabled(), h * 0.58f, "sound")) return false;
    if (!addRow(_pushCheckBox, _pushLabel, "push_notifications", _profile->isPushNotificationsEnabled(), h * 0.38f,
                "push")) {
        return false;
    }
    addEvents();
    return true;
}

// Fills the caller's two pointers, which addEvents later registers as touch targets. It returns
// false when the check picture is missing, before the label is made, and initOptions then gives
// up.
bool Settings::addRow(engine::Sprite*& checkBox, engine::Label*& label, const char* textKey, bool on, float y,
                      const char* name) {
    checkBox = engine::Sprite::createWithSpriteFrameName(checkFrame(on));
    if (!checkBox) return false;
    // Fixed x values keep the rows aligned: the boxes are at 120 and the labels start at 160,
    // anchored at their left edge so that longer translations grow to the right.
    checkBox->setPosition(120, y);
    checkBox->setName(std::string(name) + "Check");
    _frame.box()->addChild(checkBox);
    label = DialogLook::label(Strings::text(textKey), 39, DialogLook::kBlack, Vec2(0, 0.65f),
                              Vec2(160, y));
    label->setName(std::string(name) + "Label");
    _frame.box()->addChild(label);
    return true;
}

void Settings::showCheck(engine::Sprite* checkBox, bool on) { checkBox->setSpriteFrame(checkFrame(on)); }

void Settings::addEvents() {
    // Box and label of a row are both targets, which gives a larger area to tap than the box
    // alone.
    _frame.addEvents({_soundCheckBox, _soundLabel, _pushCheckBox, _pushLabel},
                    [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void Settings::show() { _frame.show(); }

void Settings::hide() { _frame.hide(); }

void Settings::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    if (target == _soundCheckBox || target == _soundLabel) {
        _profile->setSoundEnabled(!_profile->isSoundEnabled());
        // Reads the setting back from the profile, so the box shows what is stored and not what
        // was asked for.
        showCheck(_soundCheckBox, _profile->isSoundEnabled());
        // Played with the new setting: turning sound off is silent.
        Sounds::play("Kivo_ButtonClick");
    } else if (target == _pushCheckBox || target == _pushLabel) {
        _profile->setPushNotificationsEnabled(!_profile->isPushNotificationsEnabled());
        showCheck(_pushCheckBox, _profile->isPushNotificationsEnabled());
        Sounds::play("Kivo_ButtonClick");
    } else if (_frame.isCloseTarget(target)) {
        hide();
    }
}
