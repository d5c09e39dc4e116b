/*
 * Runs an inner action a fixed number of times by mapping overall progress to whole runs. update()
 * ends each run that is over, restarts the inner action between runs, and then gives the current
 * run its fraction.
 */
#include "engine/actions/Repeat.h"

#include <cmath>

#include "engine/actions/ActionTiming.h"

namespace engine {

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action->getDuration() * times), _inner(action), _times(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero times the inner action is never started, so stop() must not stop it either.
    _innerRunning = _times > 0;
    if (_innerRunning) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_innerRunning) _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (_times == 0) return;
    // Progress counted in whole runs of the inner action.
    double runs = t >= 1 ? _times : static_cast<double>(t) * _times;
    double innerDuration = _inner->getDuration();
    // Loops because one long frame may cover several runs. With 3 runs of 1 second and t = 0.75,
    // runs is 2.25: two runs end and the third gets 0.25. A zero-length inner action does all its
    // runs in one update.
    while (_target && _completed < _times &&
           (t >= 1 || innerDuration <= 0 ||
            ActionTiming::reached(runs * innerDuration, (_completed + 1) * innerDuration))) {
        _inner->update(1);
        // The last step of a run may have stopped this repeat, and the inner action with it.
        if (!_target) return;
        _inner->stop();
        _innerRunning = false;
        ++_completed;
        if (_completed < _times) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
    }
    // Keeps the fraction from going below 0 should a run be counted as ended slightly early.
    if (_target && _innerRunning) _inner->update(static_cast<float>(std::max(0.0, runs - _completed)));
}

}  // namespace engine
