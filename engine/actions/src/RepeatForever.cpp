/*
 * Restarts an inner action whenever it ends and carries the left-over time into the next run, so
 * long frames do not make the loop drift.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_target) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    _inner->step(dt);
    // The target is tested each round because a step may stop this action. With a 1 second action
    // and 2.5 seconds elapsed, 1.5 is left after the first run and 0.5 after the second, where the
    // loop ends.
    while (_target && _inner->isDone()) {
        double leftOver = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        // A zero-length action runs once a frame, not endlessly within one.
        if (_inner->getDuration() <= 0 || leftOver <= 0) break;
        _inner->step(static_cast<float>(leftOver));
    }
}

void RepeatForever::update(float t) {
    if (_target) _inner->update(t);
}

}  // namespace engine
