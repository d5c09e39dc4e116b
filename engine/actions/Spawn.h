#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs actions at the same time; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn(const std::vector<FiniteTimeAction*>& actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

}  // namespace engine
