#pragma once

#include "engine/base/Vec2.h"

namespace engine {

class Event;
class Node;
class Touch;

// Whether a world point lies on the node: inside its content rectangle in its own space, the
// edges counting as inside. A node that is hidden, or under a hidden parent, holds no point; nor
// does one drawn at scale 0 (a closed box, the first frame of a bounce), whose inverse transform
// would take world points for its own.
bool hitTest(const Node* node, const Vec2& world);
// The same for where the touch is now.
bool hitTest(const Node* node, const Touch* touch);
// The node whose listener heard the touch event, when the touch is on it now (a tap that ends
// on its button); else null.
Node* tappedTarget(const Touch* touch, Event* event);

}  // namespace engine
