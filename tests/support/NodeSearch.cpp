/*
 * Lets tests find nodes by name, read label texts and compare where nodes are drawn, working from
 * the node tree alone.
 */
#include "support/NodeSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Label.h"
#include "engine/nodes/Node.h"

namespace testsupport {

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a shallow one under the second.
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

std::string labelText(engine::Node* root, const std::string& name) {
    // The cast gives null both for a missing child and for one that is not a label. Only direct
    // children are looked at.
    auto* label = dynamic_cast<engine::Label*>(root->getChildByName(name));
    return label ? label->getString() : "<no label " + name + ">";
}

engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // A negative scale swaps the corners: with a.x = 30 and b.x = 10 the box still starts at 10
    // and is 20 wide.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool liesInside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

}  // namespace testsupport
