/*
 * Holds two optional handlers, one for presses and one for releases; the dispatcher picks one by
 * the pressed flag and passes over a handler that is not set.
 */
#pragma once

#include <functional>

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

namespace engine {

// Hears key presses and releases (the Back key).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard* clone() const override;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
