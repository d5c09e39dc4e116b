#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known duration, the kind a Sequence, Spawn or Repeat can hold.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    explicit FiniteTimeAction(float duration) : _duration(duration) {}

    float _duration;
};

}  // namespace engine
