#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that spreads over its duration: each step adds dt to the elapsed time and
// applies update(elapsed / duration), reaching exactly update(1) at the end.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Seconds since the start; may pass the duration by the part of the last frame left over.
    double getElapsed() const { return _elapsed; }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(float duration);

    double _elapsed = 0;
};

}  // namespace engine
