#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by a displacement in `jumps` equal parabolic hops, each rising `height`
// above the straight line from start to end. Like MoveBy, moves made by others add to it.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : ActionInterval(duration), _delta(delta), _height(height), _jumps(jumps < 1 ? 1 : jumps) {}
    // The point at progress t for a displacement.
    Vec2 pointAt(float t, const Vec2& delta) const;

    Vec2 _delta;
    float _height;
    int _jumps;
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
