/*
 * Adds up frame time and turns it into progress for update().
 */
#include "engine/actions/ActionInterval.h"

#include "engine/actions/ActionTiming.h"

namespace engine {

// A negative duration counts as zero.
ActionInterval::ActionInterval(float duration) : FiniteTimeAction(duration < 0 ? 0 : duration) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

void ActionInterval::step(float dt) {
    // Not capped at the duration, so the time past the end stays readable as left-over.
    _elapsed += dt;
    update(ActionTiming::progress(_elapsed, _duration));
}

bool ActionInterval::isDone() const { return ActionTiming::reached(_elapsed, _duration); }

}  // namespace engine
