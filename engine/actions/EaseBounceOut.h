#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Arrives like a dropped ball: overshoots nothing, bounces three times to rest at the end.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

}  // namespace engine
