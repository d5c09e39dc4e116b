/*
 * Gives a node the size of the director's visible area when it initialises, and supplies touch and
 * key handlers that do nothing, so a derived layer overrides just the ones it needs.
 */
#include "engine/nodes/Layer.h"

#include "engine/base/Create.h"
#include "engine/nodes/Director.h"

namespace engine {

Layer* Layer::create() { return Creator::create<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine

namespace engine {

bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

}  // namespace engine
