#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Hops the target to a position (see JumpBy); ends exactly there, wherever others moved it.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    JumpTo(float duration, const Vec2& end, float height, int jumps)
        : JumpBy(duration, Vec2(), height, jumps), _end(end) {}

    Vec2 _end;
};

}  // namespace engine
