#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that happens at once, on its first step (or when a Sequence reaches it).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Runs the action the first time it is given t >= 0.
    void update(float t) override;
    bool isDone() const override { return _done; }
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool _done = false;
};

}  // namespace engine
