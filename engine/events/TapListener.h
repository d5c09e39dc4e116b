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

}  // namespace engine
