/*
 * Builds listeners marked for automatic release, so one that is never registered needs no delete;
 * a clone shares name, callback and enabled state but has no registration.
 */
#include "engine/events/EventListenerCustom.h"

namespace engine {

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
