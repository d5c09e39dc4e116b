/*
 * Plays child actions in order on one time line. The constructor records when each child begins;
 * update() turns progress into time, starts the current child when its turn comes, and finishes
 * and stops it before moving on. At most one child is running at a time, so stop() has just that
 * one to end. create() drops null entries first, since the constructor reads each duration
 * unchecked.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/ActionTiming.h"

namespace engine {

namespace {
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* action : actions)
        if (action) total += action->getDuration();
    return total;
}

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions)
        if (action) kept.push_back(action);
    return kept;
}
}  // namespace

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions, float duration) : ActionInterval(duration) {
    // Start times are running sums: durations of 1, 2 and 0.5 give 0, 1 and 3.
    double start = 0;
    for (FiniteTimeAction* action : actions) {
        _actions.emplace_back(action);
        _starts.push_back(start);
        start += action->getDuration();
    }
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept = withoutNulls(actions);
    auto* sequence = new Sequence(kept, totalDuration(kept));
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // The children hold running state, so the copy needs its own.
    for (const auto& action : _actions) copies.push_back(action->clone());
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child starts here: each reads its starting values when its turn comes, after the earlier
    // ones have changed the node.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    double time = static_cast<double>(t) * _duration;
    // One frame can end several children. With durations 1, 2 and 0.5, time 3.2 ends the first two
    // and updates the third at 0.2 / 0.5 = 0.4.
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current].get();
        double start = _starts[_current];
        double duration = action->getDuration();
        if (time + ActionTiming::kEpsilon < start) return;
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        bool last = _current + 1 == _actions.size();
        // The last child ends with the sequence itself, so rounding in the summed durations cannot
        // leave it unfinished at t = 1.
        bool finished = last ? t >= 1 : ActionTiming::reached(time, start + duration);
        if (!finished) {
            // A child without length gets 1, which also avoids dividing by zero.
            action->update(duration > 0 ? static_cast<float>((time - start) / duration) : 1.0f);
            return;
        }
        action->update(1);
        // The step may have stopped this sequence (a callback that removed the node).
        if (!_target) return;
        action->stop();
        _currentStarted = false;
        ++_current;
    }
}

}  // namespace engine
