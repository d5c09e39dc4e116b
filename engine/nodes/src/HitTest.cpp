/*
 * Decides whether a world point or touch falls on a node that is visible along with all its
 * ancestors.
 */
#include "engine/nodes/HitTest.h"

#include "engine/base/AffineTransform.h"
#include "engine/events/Event.h"
#include "engine/nodes/Node.h"
#include "engine/base/Rect.h"
#include "engine/events/Touch.h"

namespace engine {

bool hitTest(const Node* node, const Vec2& world) {
    if (!node) return false;
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    // A scale of 0 on one axis gives determinant 0: the transform has no inverse, so no point can
    // be mapped back.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    const Size size = node->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node->convertToNodeSpace(world));
}

bool hitTest(const Node* node, const Touch* touch) { return touch && hitTest(node, touch->getLocation()); }

// The event must not be null; a null touch gives nullptr.
Node* tappedTarget(const Touch* touch, Event* event) {
    Node* target = event->getCurrentTarget();
    return hitTest(target, touch) ? target : nullptr;
}

}  // namespace engine
