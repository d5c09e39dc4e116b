#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees (clockwise positive) over a duration.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), _delta(degrees) {}

    float _delta;
    float _start = 0;
};

}  // namespace engine
