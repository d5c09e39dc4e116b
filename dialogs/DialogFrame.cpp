/*
 * Assembles the shared parts of a modal dialog and runs their touches and animations. One of the
 * build() overloads must succeed first, because the other steps use the panel and the dim layer
 * without null checks; both end in addParts(), which leaves everything invisible. addEvents() then
 * installs the listeners, and show() and the hide variants drive the panel's scale and the dim
 * layer's opacity. Both directions stop running actions first, so the latest call wins. They also
 * report to OpenDialog, on whose value the tap listeners depend.
 */
#include "dialogs/DialogFrame.h"

#include "dialogs/OpenDialog.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/events/Event.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/TapListener.h"
#include "engine/events/Touch.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"

namespace {

const char* const kPanelPicture = "dialog.png";
const engine::Rect kPanelRect(0, 0, 588, 743);
// The stretching part spans the full width and runs from 100 to 100 + 643 = 743, the end of the
// picture. Only a strip 100 units high keeps its height when the box is resized.
const engine::Rect kPanelCapInsets(0, 100, 588, 643);
const float kHideSeconds = 0.1f;

}  // namespace

// With the default box, SCREEN_854 gives 743 - 100 = 643, SCREEN_960 gives 743 - 60 = 683, and
// other classes give 743.
float DialogFrame::boxHeightFor(const Box& box, int screenType) {
    switch (screenType) {
        case SCREEN_854: return box.baseHeight - box.lessOnClass0;
        case SCREEN_960: return box.baseHeight - box.lessOnClass1;
        default: return box.baseHeight;
    }
}

float DialogFrame::scaleForScreen(int screenType) {
    switch (screenType) {
        case SCREEN_854: return 0.75176f;
        case SCREEN_960: return 0.84507f;
        case SCREEN_1048: return 0.92253f;
        default: return 1.0f;
    }
}

bool DialogFrame::build(engine::Node* dialog, DIALOG id) { return build(dialog, id, Box()); }

// A box adapts to the screen by its height, not by scaling, so _scaleFactor keeps its initial 1.
bool DialogFrame::build(engine::Node* dialog, DIALOG id, const Box& box) {
    _dialog = dialog;
    _id = id;
    _dim = box.dim;
    _boxWidth = kBoxWidth;
    _boxHeight = boxHeightFor(box, ScreenState::current().screenClass());

    // The rectangle is the whole picture; naming it keeps the frame inside the texture when the
    // picture's size in units is not whole (743.2 in the w800 folder).
    _box = engine::Scale9Sprite::create(kPanelPicture, kPanelRect,
                                        box.standardSlices ? kPanelCapInsets : engine::Rect());
    if (!_box) return false;
    _box->setPreferredSize(engine::Size(_boxWidth, _boxHeight));
    // By default the blocker is 565 x 720 on a 588 x 743 box. Being centred, it leaves a rim of
    // 11.5 units on each side where a tap reaches the dim layer and closes the dialog.
    addParts(_box, "box", engine::Size(_boxWidth - box.blockerInset, _boxHeight - box.blockerInset), kHotspotSize);
    return true;
}

bool DialogFrame::build(engine::Node* dialog, DIALOG id, const Card& card) {
    _dialog = dialog;
    _id = id;
    _dim = card.dim;
    _scaleFactor = scaleForScreen(ScreenState::current().screenClass());

    _card = engine::Sprite::create(card.picture);
    if (!_card) return false;
    // The content size ignores scale. The blocker hangs on the dim layer and does not inherit the
    // card's scale, so it is multiplied in here.
    const engine::Size size = _card->getContentSize();
    addParts(_card, "card", engine::Size(size.width * _scaleFactor, size.height * _scaleFactor), card.hotspotSize);
    return true;
}

// The order of adding matters: the panel comes after the dim layer and so lies above it and above
// the blocker, its child. Touches therefore meet the panel's controls first, then the blocker,
// then the dim layer.
void DialogFrame::addParts(engine::Node* panel, const char* name, const engine::Size& blockerSize, float hotspotSize) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    _dimLayer = engine::LayerColor::create(engine::Color4B(_dim.colour, 0));
    _dimLayer->setName("dim");
    _dialog->addChild(_dimLayer);

    panel->setPosition(centre);
    panel->setScale(0);
    panel->setName(name);
    _dialog->addChild(panel);

    _blocker = engine::Sprite::create();
    _blocker->setContentSize(blockerSize);
    _blocker->setPosition(centre);
    _blocker->setName("blocker");
    _dimLayer->addChild(_blocker);

    // The hotspot is placed in the panel's unscaled units and grows and shrinks with the panel.
    const engine::Size panelSize = panel->getContentSize();
    _closeHotspot = engine::Sprite::create();
    _closeHotspot->setContentSize(engine::Size(hotspotSize, hotspotSize));
    _closeHotspot->setAnchorPoint(engine::Vec2(1, 1));
    _closeHotspot->setPosition(panelSize.width, panelSize.height);
    _closeHotspot->setName("close");
    panel->addChild(_closeHotspot);
}

engine::Node* DialogFrame::panel() const {
    if (_box) return _box;
    return _card;
}

void DialogFrame::addEvents(const std::vector<engine::Node*>& controls, TouchEnded onEnded) {
    std::vector<engine::Node*> targets{_blocker, _dimLayer, _closeHotspot};
    targets.insert(targets.end(), controls.begin(), controls.end());
    listenForTaps(targets, _id, std::move(onEnded));
}

void DialogFrame::show() { show(bounceTo(_scaleFactor)); }

void DialogFrame::show(engine::FiniteTimeAction* entrance) {
    // A show during the closing animation takes over from it.
    panel()->stopAllActions();
    _dimLayer->stopAllActions();
    // A custom entrance has to bring the panel from scale 0 to its open scale itself; nothing else
    // here does.
    panel()->runAction(entrance);
    _dimLayer->runAction(engine::FadeTo::create(_dim.fadeInSeconds, _dim.opacity));
    OpenDialog::shown(_dialog, _id);
    Sounds::play("Kivo_Window_Appear");
}

void DialogFrame::hide() { shrink(engine::ScaleTo::create(kHideSeconds, 0)); }

void DialogFrame::hide(std::function<void()> result) {
    hide();
    // Longer than the 0.1 s shrink, so the panel is gone when the result runs.
    OpenDialog::deliverLater(_dialog, kResultDelaySeconds, std::move(result));
}

void DialogFrame::hideThen(std::function<void()> whenShrunk) {
    // The callback is the last step of the panel's own sequence, so a show() that stops the
    // panel's actions drops it as well.
    shrink(engine::Sequence::create({engine::ScaleTo::create(kHideSeconds, 0), engine::CallFunc::create(std::move(whenShrunk))}));
}

void DialogFrame::shrink(engine::FiniteTimeAction* panelAction) {
    panel()->stopAllActions();
    _dimLayer->stopAllActions();
    _dimLayer->runAction(engine::FadeTo::create(_dim.fadeOutSeconds, 0));
    panel()->runAction(panelAction);
    // Reported at once, not when the animation ends, so the listeners already refuse taps while
    // the panel shrinks.
    OpenDialog::hidden(_dialog);
    Sounds::play("Kivo_Window_Disappear");
}

// The null test matters before build(), when both members are null and would equal a null target.
bool DialogFrame::isCloseTarget(const engine::Node* target) const {
    return target && (target == _dimLayer || target == _closeHotspot);
}

void DialogFrame::listenForTaps(const std::vector<engine::Node*>& targets, DIALOG dialog, TouchEnded onEnded) {
    if (targets.empty()) return;
    // The open dialog is looked up at each touch, not when the listeners are installed, so they
    // can be added before the dialog is shown.
    engine::addNodeTapListeners(
        targets, {[dialog](engine::Touch*, engine::Event*) { return ScreenState::current().openDialog() == dialog; },
                  std::move(onEnded)});
}

void DialogFrame::bounce(engine::Node* panel) { panel->runAction(bounceTo(1.0f)); }

// A card at 0.75176 goes to about 0.789, then 0.714, then 0.75176, in 0.22 s altogether.
engine::FiniteTimeAction* DialogFrame::bounceTo(float scale) {
    return engine::Sequence::create({engine::ScaleTo::create(0.06f, scale * 1.05f),
                                     engine::ScaleTo::create(0.08f, scale * 0.95f),
                                     engine::ScaleTo::create(0.08f, scale)});
}
