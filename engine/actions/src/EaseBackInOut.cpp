/*
 * Eases an inner action with a curve that dips below 0 early and rises above 1 late.
 */
#include "engine/actions/EaseBackInOut.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* ease = new EaseBackInOut(action);
    ease->autorelease();
    return ease;
}

EaseBackInOut* EaseBackInOut::clone() const { return create(_inner->clone()); }

// Two cubic halves that meet at 0.5. An input of 0.25 gives about -0.1, and 0.75 gives about 1.1.
float EaseBackInOut::ease(float t) const {
    const float overshoot = 1.70158f * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((overshoot + 1) * t - overshoot) / 2;
    t -= 2;
    return t * t * ((overshoot + 1) * t + overshoot) / 2 + 1;
}

}  // namespace engine
