/*
 * Turns the target by adding a share of the angle to the rotation read at start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    // Worked out from the start value each time, so rounding does not build up over frames;
    // rotation set by others meanwhile is overwritten.
    if (_target) _target->setRotation(_start + _delta * t);
}

}  // namespace engine
