/*
 * Runs child actions side by side, all started together. update() turns progress into time, gives
 * each running child its own share, and finishes and stops a child once its duration is over.
 * _finished records which children have ended, so that update() and stop() do not stop the same
 * one twice.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionTiming.h"

namespace engine {

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions, float duration) : ActionInterval(duration) {
    for (FiniteTimeAction* action : actions) _actions.emplace_back(action);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        kept.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    auto* spawn = new Spawn(kept, longest);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Until the first start this list is empty, and stop() then leaves the children alone.
    _finished.assign(_actions.size(), false);
    for (auto& action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i]) _actions[i]->stop();
    // Marks all children as ended, so a second stop() passes over them.
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    double time = static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions[i].get();
        double duration = action->getDuration();
        // Durations of 1 and 4 at t = 0.5 give time 2: the first child ends and the second is
        // updated at 0.5. At t = 1 all the remaining children end, whatever rounding did to the
        // time.
        if (t < 1 && duration > 0 && !ActionTiming::reached(time, duration)) {
            action->update(static_cast<float>(time / duration));
            continue;
        }
        action->update(1);
        // The child's last step may have stopped the whole spawn, this child included.
        if (!_target) return;
        _finished[i] = true;
        action->stop();
    }
}

}  // namespace engine
