/*
 * Forwards start, stop and progress to an inner action, bending progress through ease() on the
 * way.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_target) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so the inner action finishes on exactly 1.
    if (_target) _inner->update(t >= 1 ? 1.0f : ease(t));
}

}  // namespace engine
