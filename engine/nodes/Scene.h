#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of what is on screen: a node the size of the visible area, anchored bottom-left.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
