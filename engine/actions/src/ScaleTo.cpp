/*
 * Blends each axis separately from the scale read at start to its end factor.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a repeated run begins at the scale the last one left.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // Set directly, because the blend below can miss the factor by rounding. Before the end, 1 to
    // 3 at t = 0.25 gives 1.5.
    if (t == 1) _target->setScale(_endX, _endY);
    else _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

}  // namespace engine
