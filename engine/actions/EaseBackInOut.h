#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Pulls back a little before starting and overshoots a little before settling.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

}  // namespace engine
