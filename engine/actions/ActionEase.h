#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an inner action with its progress reshaped by an easing curve.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), _inner(inner) {}
    // The eased progress; ease(0) = 0 and ease(1) = 1.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
