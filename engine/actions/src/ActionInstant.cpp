/*
 * Runs execute() at most once per start, on the first update with a target and t of 0 or more.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float t) {
    if (_done || t < 0 || !_target) return;
    // Set before execute(), so a nested update cannot run it twice.
    _done = true;
    execute();
}

}  // namespace engine
