#pragma once

#include <string>

#include "engine/base/Rect.h"

namespace engine {
class Node;
}  // namespace engine

namespace testsupport {

// The first node named `name` in the tree under root (root included, depth first), or null.
engine::Node* findNamed(engine::Node* root, const std::string& name);
// The text of root's child label named `name`, or "<no label name>" when there is none.
std::string labelText(engine::Node* root, const std::string& name);
// The node's content rectangle in world design units (for unrotated nodes), where it is drawn.
engine::Rect worldBox(const engine::Node* node);
// Whether `inner` lies inside `outer`, edges included.
bool liesInside(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace testsupport
