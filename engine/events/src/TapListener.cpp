/*
 * Turns one set of handlers into a separate swallowing listener for each node, registered with the
 * Director's dispatcher. The node variant first wraps began and ended in a hit test against the
 * event's current target, which the dispatcher sets before each call, so one pair of wrappers
 * serves all the nodes.
 */
#include "engine/events/TapListener.h"

#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/HitTest.h"

namespace engine {

EventListenerTouchOneByOne* addTapListeners(const std::vector<Node*>& nodes, const TapHandlers& handlers) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    EventListenerTouchOneByOne* first = nullptr;
    for (Node* node : nodes) {
        if (!node) continue;
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = handlers.began;
        listener->onTouchEnded = handlers.ended;
        if (handlers.moved) listener->onTouchMoved = handlers.moved;
        if (handlers.cancelled) listener->onTouchCancelled = handlers.cancelled;
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        if (!first) first = listener;
    }
    return first;
}

EventListenerTouchOneByOne* addNodeTapListeners(const std::vector<Node*>& nodes, const TapHandlers& handlers) {
    TapHandlers onNode = handlers;
    // The hit test comes first, so a touch outside the node is refused without calling began and
    // passes to the next listener.
    onNode.began = [began = handlers.began](Touch* touch, Event* event) {
        return hitTest(event->getCurrentTarget(), touch) && began(touch, event);
    };
    onNode.ended = [ended = handlers.ended](Touch* touch, Event* event) {
        if (hitTest(event->getCurrentTarget(), touch)) ended(touch, event);
    };
    return addTapListeners(nodes, onNode);
}

}  // namespace engine
