/*
 * Creates autoreleased key listeners; a clone copies both handlers and the enabled flag, and must
 * be registered separately to hear anything.
 */
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard;
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace engine
