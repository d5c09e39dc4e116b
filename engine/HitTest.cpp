/*
 * Decides whether a point or touch lands on a node by taking the world point into the node's own
 * space and testing the content rectangle there.
 */
#include "engine/HitTest.h"

#include "engine/AffineTransform.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Rect.h"
#include "engine/Touch.h"

namespace engine {

bool hitTest(const Node* node, const Vec2& world) {
    if (!node) return false;
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    // A zero determinant means the transform has no inverse to take the point back with.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    const Size size = node->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node->convertToNodeSpace(world));
}

bool hitTest(const Node* node, const Touch* touch) { return touch && hitTest(node, touch->getLocation()); }

Node* tappedTarget(const Touch* touch, Event* event) {
    Node* target = event->getCurrentTarget();
    // A null target or touch gives null here; only the event must exist.
    return hitTest(target, touch) ? target : nullptr;
}

}  // namespace engine
