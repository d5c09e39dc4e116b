#pragma once

#include "engine/Node.h"

namespace engine {

// A plain node the size of the visible area, anchored bottom-left; what a scene's content
// and the dialogs derive from.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
