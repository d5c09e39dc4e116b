#pragma once

#include <functional>
#include <vector>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;

// What a tap listener does with a touch: `began` claims it (true) or lets it pass; a claimed
// touch goes to no other listener, and its moves (when `moved` is set), its end and its
// cancellation (when `cancelled` is set) come here.
struct TapHandlers {
    std::function<bool(Touch*, Event*)> began;
    std::function<void(Touch*, Event*)> ended;
    std::function<void(Touch*, Event*)> moved = nullptr;      // optional
    std::function<void(Touch*, Event*)> cancelled = nullptr;  // optional
};

// Gives every node (null ones are skipped) a swallowing one-touch listener of its own with these
// handlers, at scene-graph priority, so it goes away with its node. The first node's listener,
// or null when there is none.
EventListenerTouchOneByOne* addTapListeners(const std::vector<Node*>& nodes, const TapHandlers& handlers);

// The same for taps that belong to their node (a tile, a button): `began` hears a touch only
// when it lands on the node, and `ended` only when the touch lifts on the node still; a touch
// that leaves it ends unheard. Each touch event is hit-tested here, once, so the handlers need
// not ask where the touch is.
EventListenerTouchOneByOne* addNodeTapListeners(const std::vector<Node*>& nodes, const TapHandlers& handlers);

}  // namespace engine
