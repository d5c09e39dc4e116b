#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs actions one after another. When one ends inside a frame, the rest of that frame's time
// goes to the next, so a chain keeps the timing of its parts exactly.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence(const std::vector<FiniteTimeAction*>& actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
};

}  // namespace engine
