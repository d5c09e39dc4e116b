/*
 * Moves the target along a straight offset with parabolic hops on top, and adds to other movement
 * made between updates.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

Vec2 JumpBy::pointAt(float t, const Vec2& delta) const {
    if (t == 1) return _start + delta;
    // The part of the current jump that is done. With 2 jumps and t = 0.25 it is 0.5, so the lift
    // is _height * 4 * 0.25, the full height.
    float hop = std::fmod(t * _jumps, 1.0f);
    float lift = _height * 4 * hop * (1 - hop);
    return _start + Vec2(delta.x * t, delta.y * t + lift);
}

void JumpBy::update(float t) {
    if (!_target) return;
    // Shifts the start by whatever else moved the target since the last update.
    _start += _target->getPosition() - _previous;
    _previous = pointAt(t, _delta);
    _target->setPosition(_previous);
}

}  // namespace engine
