/*
 * Wraps the engine's custom event dispatcher so that event names and payload types stay paired. A
 * post goes to the director's dispatcher by name, and the wrapper made by listener unpacks what
 * arrives before calling the game's function. listen also registers that wrapper.
 */
#include "profile/GameEvents.h"

#include <utility>

#include "engine/nodes/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace GameEvents {

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

void post(GameEvent<void> event) { dispatcher()->dispatchCustomEvent(event.name); }

void post(GameEvent<std::string> event, const std::string& text) {
    // The listeners get their own copy, so none can change the caller's.
    std::string copy = text;
    // Only a pointer travels, so the copy must outlive the dispatch, and a listener that wants the
    // text later must keep its own string.
    dispatcher()->dispatchCustomEvent(event.name, copy.data());
}

engine::EventListenerCustom* listener(GameEvent<void> event, std::function<void()> heard) {
    return engine::EventListenerCustom::create(event.name,
                                               [heard = std::move(heard)](engine::EventCustom*) { heard(); });
}

engine::EventListenerCustom* listener(GameEvent<std::string> event, std::function<void(const std::string&)> heard) {
    return engine::EventListenerCustom::create(event.name, [heard = std::move(heard)](engine::EventCustom* custom) {
        // The string is rebuilt only up to the first NUL.
        if (const char* text = static_cast<const char*>(custom->getUserData())) heard(text);
    });
}

engine::EventListenerCustom* listen(GameEvent<void> event, std::function<void()> heard) {
    engine::EventListenerCustom* added = listener(event, std::move(heard));
    dispatcher()->addEventListenerWithFixedPriority(added, 1);
    return added;
}

}  // namespace GameEvents
