#include "dialogs/DialogFrame.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Rect.h"
#include "engine/Touch.h"
#include "profile/GameHelper.h"

void DialogFrame::listenForTaps(const std::vector<engine::Node*>& targets, DIALOG dialog, TouchEnded onEnded) {
    if (targets.empty()) return;
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [dialog](engine::Touch* touch, engine::Event* event) {
        return contains(event->getCurrentTarget(), touch) && GameHelper::sharedGame()->getDialogInfo() == dialog;
    };
    listener->onTouchEnded = std::move(onEnded);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, targets[0]);
    for (size_t i = 1; i < targets.size(); ++i) {
        dispatcher->addEventListenerWithSceneGraphPriority(listener->clone(), targets[i]);
    }
}

bool DialogFrame::contains(const engine::Node* node, const engine::Touch* touch) {
    if (!node) return false;
    const engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

engine::Node* DialogFrame::tappedTarget(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    return contains(target, touch) ? target : nullptr;
}

void DialogFrame::bounce(engine::Node* panel, float scale) {
    panel->runAction(engine::Sequence::create({engine::ScaleTo::create(0.06f, scale * 1.05f),
                                               engine::ScaleTo::create(0.08f, scale * 0.95f),
                                               engine::ScaleTo::create(0.08f, scale)}));
}
