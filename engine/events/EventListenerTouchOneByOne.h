#pragma once

#include <functional>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

// Hears one touch at a time. onTouchBegan decides (without one, nothing is claimed): true
// claims the touch, and then its moved,
// ended and cancelled events come to this listener; with swallowing on, a claimed touch goes
// to no listener after this one.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Default false.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

    EventListenerTouchOneByOne* clone() const override;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool _swallow = false;
};

}  // namespace engine
