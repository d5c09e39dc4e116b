#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by a displacement over a duration, in a straight line. Moves made by
// others meanwhile (another MoveBy, a setPosition) add to it rather than being undone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), _delta(delta) {}

    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
