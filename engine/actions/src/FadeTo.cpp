/*
 * Blends opacity in a straight line from the value read at start to the end value.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

FadeTo* FadeTo::clone() const { return create(_duration, _end); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    float value = _start + (static_cast<float>(_end) - _start) * t;
    // Eased progress can leave the range 0 to 1, so the value is clamped before it is narrowed:
    // 200 to 255 at t = 1.1 gives about 260.5, set as 255.
    _target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace engine
