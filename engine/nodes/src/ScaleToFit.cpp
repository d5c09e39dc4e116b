/*
 * Shrinks a node evenly to fit a room and never enlarges it; a room side of zero or less sets no
 * limit.
 */
#include "engine/nodes/ScaleToFit.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace engine {

void scaleToFit(Node* node, const Size& room) {
    const Size content = node->getContentSize();
    float scale = 1;
    // Content of 200 by 50 in a room of 100 by 40 gets min(0.5, 0.8) = 0.5.
    if (room.width > 0 && content.width > room.width) scale = std::min(scale, room.width / content.width);
    if (room.height > 0 && content.height > room.height) scale = std::min(scale, room.height / content.height);
    node->setScale(scale);
}

}  // namespace engine
