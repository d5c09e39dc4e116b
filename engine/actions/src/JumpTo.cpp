/*
 * Jumps to a fixed position by working out, at each start, the offset that the path of JumpBy
 * needs.
 */
#include "engine/actions/JumpTo.h"

#include "engine/nodes/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo(duration, position, height, jumps);
    action->autorelease();
    return action;
}

JumpTo* JumpTo::clone() const { return create(_duration, _end, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs the base call above, which reads _start.
    _delta = _end - _start;
}

// Unlike JumpBy, it takes no account of other movement and overwrites it.
void JumpTo::update(float t) {
    if (_target) _target->setPosition(t == 1 ? _end : pointAt(t, _delta));
}

}  // namespace engine
