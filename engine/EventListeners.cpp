/*
 * Builds the touch, keyboard and custom-event listeners and their clones. Each create hands the
 * new listener to the autorelease pool, so a caller that neither registers nor retains it loses it
 * when the pool drains. Each clone goes through create and then copies settings, leaving the node,
 * priority and registered flag at their defaults.
 */
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"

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
    // Settings are copied one by one, so a field added to the class must be added here too.
    copy->_swallow = _swallow;
    copy->setEnabled(isEnabled());
    return copy;
}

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

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::clone() const {
    auto* copy = create(_eventName, _callback);
    copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace engine
