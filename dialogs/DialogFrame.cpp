#include "dialogs/DialogFrame.h"

#include "dialogs/OpenDialog.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/HitTest.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TapListener.h"
#include "engine/Touch.h"

namespace {

const char* const kPanelPicture = "dialog.png";
const engine::Rect kPanelRect(0, 0, 588, 743);
const engine::Rect kPanelCapInsets(0, 100, 588, 643);
const float kFadeInSeconds = 0.22f;
const float kHideSeconds = 0.1f;
const float kResultDelaySeconds = 0.2f;

}  // namespace

float DialogFrame::boxHeightFor(const Box& box, int screenType) {
    switch (screenType) {
        case SCREEN_854: return box.baseHeight - box.lessOnClass0;
        case SCREEN_960: return box.baseHeight - box.lessOnClass1;
        default: return box.baseHeight;
    }
}

bool DialogFrame::build(engine::Node* dialog, DIALOG id) { return build(dialog, id, Box()); }

bool DialogFrame::build(engine::Node* dialog, DIALOG id, const Box& box) {
    _dialog = dialog;
    _id = id;
    _dimOpacity = box.dimOpacity;
    _profile = GameHelper::sharedGame();
    _boxWidth = kBoxWidth;
    _boxHeight = boxHeightFor(box, _profile->getScreenType());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    // The rectangle is the whole picture; naming it keeps the frame inside the texture when the
    // picture's size in units is not whole (743.2 in the w800 folder).
    _box = engine::Scale9Sprite::create(kPanelPicture, kPanelRect,
                                        box.standardSlices ? kPanelCapInsets : engine::Rect());
    if (!_box) return false;

    _dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    _dimLayer->setName("dim");
    dialog->addChild(_dimLayer);

    _box->setPreferredSize(engine::Size(_boxWidth, _boxHeight));
    _box->setPosition(centre);
    _box->setScale(0);
    _box->setName("box");
    dialog->addChild(_box);

    _blocker = engine::Sprite::create();
    _blocker->setContentSize(engine::Size(_boxWidth - box.blockerInset, _boxHeight - box.blockerInset));
    _blocker->setPosition(centre);
    _blocker->setName("blocker");
    _dimLayer->addChild(_blocker);

    _closeHotspot = engine::Sprite::create();
    _closeHotspot->setContentSize(engine::Size(kHotspotSize, kHotspotSize));
    _closeHotspot->setAnchorPoint(engine::Vec2(1, 1));
    _closeHotspot->setPosition(_boxWidth, _boxHeight);
    _closeHotspot->setName("close");
    _box->addChild(_closeHotspot);
    return true;
}

void DialogFrame::addEvents(const std::vector<engine::Node*>& controls, TouchEnded onEnded) {
    std::vector<engine::Node*> targets{_blocker, _dimLayer, _closeHotspot};
    targets.insert(targets.end(), controls.begin(), controls.end());
    listenForTaps(targets, _id, std::move(onEnded));
}

void DialogFrame::show() {
    // A show during the closing animation takes over from it.
    _box->stopAllActions();
    _dimLayer->stopAllActions();
    bounce(_box);
    _dimLayer->runAction(engine::FadeTo::create(kFadeInSeconds, _dimOpacity));
    OpenDialog::shown(_dialog, _id);
    _profile->playSound("Kivo_Window_Appear");
}

void DialogFrame::hide() {
    _box->stopAllActions();
    _dimLayer->stopAllActions();
    _dimLayer->runAction(engine::FadeTo::create(kHideSeconds, 0));
    _box->runAction(engine::ScaleTo::create(kHideSeconds, 0));
    OpenDialog::hidden(_dialog);
    _profile->playSound("Kivo_Window_Disappear");
}

void DialogFrame::hide(std::function<void()> result) {
    hide();
    OpenDialog::deliverLater(_dialog, kResultDelaySeconds, std::move(result));
}

bool DialogFrame::isCloseTarget(const engine::Node* target) const {
    return target && (target == _dimLayer || target == _closeHotspot);
}

void DialogFrame::listenForTaps(const std::vector<engine::Node*>& targets, DIALOG dialog, TouchEnded onEnded) {
    if (targets.empty()) return;
    engine::addTapListeners(targets, {[dialog](engine::Touch* touch, engine::Event* event) {
                                          return engine::hitTest(event->getCurrentTarget(), touch) &&
                                                 GameHelper::sharedGame()->getDialogInfo() == dialog;
                                      },
                                      std::move(onEnded)});
}

engine::Node* DialogFrame::tappedTarget(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    return engine::hitTest(target, touch) ? target : nullptr;
}

void DialogFrame::bounce(engine::Node* panel, float scale) {
    panel->runAction(engine::Sequence::create({engine::ScaleTo::create(0.06f, scale * 1.05f),
                                               engine::ScaleTo::create(0.08f, scale * 0.95f),
                                               engine::ScaleTo::create(0.08f, scale)}));
}
