/*
 * Keeps registered listeners in one flat list and builds a sorted snapshot from it for each custom
 * event, key and new touch. The listeners that claim a new touch are stored under its id, and its
 * later phases go straight to them without sorting again. Handlers run synchronously and may
 * remove listeners or block input, so the loops work on retained copies and ask canHear before
 * each call. Draw positions are worked out anew for each snapshot, so changes in the scene need no
 * notification here.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/nodes/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Node.h"
#include "engine/pages/WebView.h"

namespace engine {

// A touch in progress. Its claimers are retained, so a listener removed in the middle of a touch
// is still a valid object when the next phase reaches it; canHear then skips it as unregistered.
struct EventDispatcher::ActiveTouch {
    Touch touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
};

namespace {

struct DrawPosition {
    size_t index;
    bool visible;
};

// A higher number means drawn later, so nearer the top.
struct DrawOrder {
    std::unordered_map<const Node*, DrawPosition> positions;
    size_t next = 0;

    // Numbers every node of a drawn tree in draw order; a node numbered again (a web view,
    // drawn over everything after its tree) takes its later place.
    void number(Node* node, bool visibleChain) {
        // Visibility is handed down, so a visible child of a hidden parent counts as hidden.
        bool visible = visibleChain && node->isVisible();
        const std::vector<Node*>& children = node->getChildren();
        size_t i = 0;
        // Children with a negative z-order are drawn before their parent, the others after it:
        // with children at -1 and 2, the child at -1 gets 0, the parent 1 and the other child 2.
        // The split relies on the children being sorted by z-order.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) number(children[i], visible);
        positions[node] = DrawPosition{next++, visible};
        for (; i < children.size(); ++i) number(children[i], visible);
    }
};

// Asked right before each call, because an earlier handler may have removed or disabled this
// listener or stopped its node from running.
bool canHear(const EventListener* listener) {
    if (!listener->isRegistered() || !listener->isEnabled()) return false;
    Node* node = listener->getSceneGraphNode();
    return !node || node->isRunning();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
    // A listener is in the list at most once, so the one retain here is matched by the one release
    // in unregister.
    if (!listener || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = priority;
    listener->_order = ++_nextOrder;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A null node is turned away, since a listener without a node counts as a fixed-priority one.
    if (node) registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    registerListener(listener, nullptr, priority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Takes the listener off the list and clears its fields before the release, which may destroy it.
// Anything its destruction sets off then finds the list already consistent.
void EventDispatcher::unregister(size_t index) {
    EventListener* listener = _listeners[index];
    _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(index));
    listener->_registered = false;
    listener->_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) unregister(static_cast<size_t>(it - _listeners.begin()));
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Runs backwards so that an erase leaves the lower indexes valid; the size is checked again in
    // case a release removed further listeners.
    for (size_t i = _listeners.size(); i-- > 0;)
        if (i < _listeners.size() && _listeners[i]->_node == node) unregister(i);
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (size_t i = _listeners.size(); i-- > 0;) {
        if (i >= _listeners.size() || _listeners[i]->getType() != EventListener::Type::Custom) continue;
        if (static_cast<EventListenerCustom*>(_listeners[i])->getEventName() == eventName) unregister(i);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!_listeners.empty()) unregister(_listeners.size() - 1);
    _touches.clear();
}

// A null node finds the fixed-priority listeners, as they are stored without a node.
std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> found;
    for (EventListener* listener : _listeners)
        if (listener->_node == node) found.push_back(listener);
    return found;
}

// Selects the listeners of one type and sorts them by tier, then rank. A name may only be given
// with the Custom type, because the name check casts to that class. The returned references keep
// the listeners alive while the caller runs handlers.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type, bool forTouch,
                                                                     const std::string* name) const {
    DrawOrder order;
    for (Node* root : Director::getInstance()->getDrawRoots()) order.number(root, true);
    // Numbered last, so web views and their children get the highest positions and come first
    // among scene-graph listeners.
    for (WebView* view : Director::getInstance()->getWebViews()) order.number(view, view->isShownOnScreen());
    const auto& positions = order.positions;

    struct Candidate {
        EventListener* listener;
        int tier;         // 0: fixed below 0, 1: scene graph, 2: fixed 0 and above
        long long rank;   // within the tier, smaller first
    };
    std::vector<Candidate> candidates;
    for (EventListener* listener : _listeners) {
        if (listener->getType() != type) continue;
        if (name && static_cast<EventListenerCustom*>(listener)->getEventName() != *name) continue;
        if (Node* node = listener->_node) {
            auto it = positions.find(node);
            // A node outside the drawn trees has no position, so its listener is left out.
            if (it == positions.end() || !node->isRunning()) continue;
            if (forTouch && !it->second.visible) continue;
            // Negated to put the topmost node first: position 7 ranks -7, ahead of position 3 with
            // -3.
            candidates.push_back({listener, 1, -static_cast<long long>(it->second.index)});
        } else {
            int priority = listener->_fixedPriority;
            // Priority -5 goes to tier 0, before the scene graph; priorities 0 and 5 go to tier 2,
            // after it.
            candidates.push_back({listener, priority < 0 ? 0 : 2, priority});
        }
    }
    // Stable, so listeners of equal rank keep the order they were added in.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        return a.rank < b.rank;
    });
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(candidates.size());
    for (const Candidate& c : candidates) ordered.emplace_back(c.listener);
    return ordered;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(EventCustom* event) {
    auto listeners = orderedListeners(EventListener::Type::Custom, false, &event->getEventName());
    for (auto& listener : listeners) {
        if (!canHear(listener.get())) continue;
        event->setCurrentTarget(listener->getSceneGraphNode());
        static_cast<EventListenerCustom*>(listener.get())->invoke(event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode key, bool pressed) {
    if (_inputBlocked) return;
    EventKeyboard event(key, pressed);
    auto listeners = orderedListeners(EventListener::Type::Keyboard, false, nullptr);
    for (auto& listener : listeners) {
        if (!canHear(listener.get())) continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        event.setCurrentTarget(keyboard->getSceneGraphNode());
        const auto& handler = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler) handler(key, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouch(Touch::Phase phase, int touchId, const Vec2& location) {
    if (_inputBlocked) return;
    Event event(Event::Type::Touch);

    if (phase == Touch::Phase::Began) {
        // Shared, so a handler that blocks input (and clears the map) cannot free it under us.
        auto current = std::make_shared<ActiveTouch>(ActiveTouch{Touch(touchId, location), {}});
        // Entered before any handler runs, so a handler that asks about active touches already
        // sees this one. An entry left under the same id is replaced.
        _touches[touchId] = current;
        auto listeners = orderedListeners(EventListener::Type::TouchOneByOne, true, nullptr);
        for (auto& listener : listeners) {
            if (!canHear(listener.get())) continue;
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
            event.setCurrentTarget(touchListener->getSceneGraphNode());
            if (!touchListener->onTouchBegan || !touchListener->onTouchBegan(&current->touch, &event)) {
                if (event.isStopped()) break;
                continue;
            }
            // Without swallowing, the touch is offered further: if A claims it without swallowing
            // and B with it, both get the later phases and a listener C after them is not asked.
            current->claimers.emplace_back(touchListener);
            if (touchListener->isSwallowTouches() || event.isStopped()) break;
        }
        // Looked up again, because a handler may have cleared the map or begun another touch with
        // this id; only this touch's own entry is erased, and only if nobody claimed it.
        auto it = _touches.find(touchId);
        if (it != _touches.end() && it->second == current && current->claimers.empty()) _touches.erase(it);
        return;
    }

    auto it = _touches.find(touchId);
    if (it == _touches.end()) return;
    std::shared_ptr<ActiveTouch> current = it->second;
    bool finishing = phase != Touch::Phase::Moved;
    // An ended or cancelled touch leaves the map before its handlers run, so they no longer find
    // it among the active ones; the shared pointer above keeps its data alive.
    if (finishing) _touches.erase(it);
    current->touch.moveTo(location);
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = current->claimers;
    for (auto& listener : claimers) {
        if (!canHear(listener.get())) continue;
        event.setCurrentTarget(listener->getSceneGraphNode());
        const auto& handler = phase == Touch::Phase::Moved   ? listener->onTouchMoved
                              : phase == Touch::Phase::Ended ? listener->onTouchEnded
                                                             : listener->onTouchCancelled;
        if (handler) handler(&current->touch, &event);
        if (event.isStopped()) break;
        // A moved handler may have blocked input and dropped this touch.
        if (!finishing && _touches.find(touchId) == _touches.end()) break;
    }
}

std::vector<Node*> EventDispatcher::getTouchClaimants(int touchId) const {
    std::vector<Node*> nodes;
    auto it = _touches.find(touchId);
    if (it == _touches.end()) return nodes;
    // Unregistering clears a listener's node, so a claimer removed since its claim drops out here
    // too.
    for (const auto& listener : it->second->claimers)
        if (Node* node = listener->getSceneGraphNode()) nodes.push_back(node);
    return nodes;
}

void EventDispatcher::setInputBlocked(bool blocked) {
    _inputBlocked = blocked;
    if (blocked) _touches.clear();
}

}  // namespace engine
