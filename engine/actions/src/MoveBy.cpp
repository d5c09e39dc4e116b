/*
 * Moves the target by an offset and keeps other changes to its position, so several such moves can
 * run on one node together.
 */
#include "engine/actions/MoveBy.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void MoveBy::update(float t) {
    if (!_target) return;
    // If something else moved the node by 5 since the last update, the start moves by 5 too, and
    // that change survives.
    _start += _target->getPosition() - _previous;
    _previous = t == 1 ? _start + _delta : _start + _delta * t;
    _target->setPosition(_previous);
}

}  // namespace engine
