/*
 * Creates layers that take the director's visible size in init; the touch and key handlers do
 * nothing, and onTouchBegan returns false.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer;
    // A failed init deletes the layer before autorelease, and the caller gets null.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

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
