/*
 * Creates autoreleased touch listeners; a clone copies the four handlers and both flags, but takes
 * over neither the registration nor a touch that the source listener has claimed.
 */
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne;
    listener->autorelease();
    return listener;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallow = _swallow;
    copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace engine
