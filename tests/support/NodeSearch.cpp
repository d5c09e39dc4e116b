#include "support/NodeSearch.h"

#include "engine/Label.h"
#include "engine/Node.h"

namespace testsupport {

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

std::string labelText(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(root->getChildByName(name));
    return label ? label->getString() : "<no label " + name + ">";
}

}  // namespace testsupport
