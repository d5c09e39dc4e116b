/*
 * Builds an autoreleased delay; clone() passes on the duration alone.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const { return create(_duration); }

}  // namespace engine
