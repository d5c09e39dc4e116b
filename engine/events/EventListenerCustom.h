/*
 * Pairs an event name with a callback: the dispatcher compares the name with that of the posted
 * event before it calls invoke, and an empty callback leaves the listener registered but without
 * effect.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"

namespace engine {

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return _eventName; }
    void invoke(EventCustom* event) const {
        if (_callback) _callback(event);
    }

    EventListenerCustom* clone() const override;

private:
    EventListenerCustom(const std::string& name, std::function<void(EventCustom*)> callback)
        : EventListener(Type::Custom), _eventName(name), _callback(std::move(callback)) {}

    std::string _eventName;
    std::function<void(EventCustom*)> _callback;
};

}  // namespace engine
