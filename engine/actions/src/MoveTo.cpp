/*
 * Moves the target in a straight line from the position read at start to a fixed end.
 */
#include "engine/actions/MoveTo.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    // At 1 the end is set directly, because start plus difference can be off by rounding. Movement
    // by others is overwritten.
    if (_target) _target->setPosition(t == 1 ? _end : _start + (_end - _start) * t);
}

}  // namespace engine
