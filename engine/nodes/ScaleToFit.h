#pragma once

#include "engine/base/Size.h"

namespace engine {

class Node;

// Scales a node uniformly so that its content fits `room` (design units of its parent's
// space): down as far as a content larger than the room needs, and back to 1 when it fits.
// A dimension of the room that is 0 or less does not constrain.
void scaleToFit(Node* node, const Size& room);

}  // namespace engine
