#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/base/Vec2.h"

namespace engine {

class EventCustom;
class EventListenerCustom;
class Node;

// Delivers touches, keys and custom events to listeners, synchronously.
//
// Order: fixed-priority listeners below 0 (lowest first), then scene-graph listeners from the
// topmost drawn node down (listeners of one node in the order they were added), then
// fixed-priority listeners of 0 and above (lowest first). A scene-graph listener hears events
// only while its node is in the running scene (or under the notification node); for touches
// the node and all its ancestors must also be visible. Listeners added during a dispatch
// hear the next event; listeners removed during one hear nothing more.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Retains the listener; it goes away with the node (cleanup or destruction).
    // A listener already registered is left as it is.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A custom-event listener at fixed priority 1; returns it for later removal.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    // Listeners registered on a node, in the order they were added.
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;

    // Custom events: every matching listener has run when this returns.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    void dispatchEvent(EventCustom* event);
    // One touch event from the platform (location in design units, y up). Began offers the
    // touch to listeners in order until one claims it with swallowing; moved, ended and
    // cancelled go only to the listeners that claimed it.
    void dispatchTouch(Touch::Phase phase, int touchId, const Vec2& location);
    void dispatchKey(EventKeyboard::KeyCode key, bool pressed);

    // While blocked (a scene transition runs), touches and keys are dropped; blocking also
    // forgets the touches in progress, so their ends are dropped too.
    void setInputBlocked(bool blocked);
    bool isInputBlocked() const { return _inputBlocked; }
    // Touches currently claimed by some listener.
    size_t getActiveTouchCount() const { return _touches.size(); }
    // The nodes whose listeners claimed a touch in progress, in the order they claimed it;
    // empty when no listener took it (fixed-priority listeners have no node and are left out).
    std::vector<Node*> getTouchClaimants(int touchId) const;

private:
    struct ActiveTouch;
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type, bool forTouch,
                                                        const std::string* name) const;
    void registerListener(EventListener* listener, Node* node, int priority);
    void unregister(size_t index);

    std::vector<EventListener*> _listeners;
    std::map<int, std::shared_ptr<ActiveTouch>> _touches;
    unsigned long long _nextOrder = 0;
    bool _inputBlocked = false;
};

}  // namespace engine
