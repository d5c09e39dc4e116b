#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace testsupport {

// The first node named `name` in the tree under root (root included, depth first), or null.
engine::Node* findNamed(engine::Node* root, const std::string& name);
// The text of root's child label named `name`, or "<no label name>" when there is none.
std::string labelText(engine::Node* root, const std::string& name);

}  // namespace testsupport
