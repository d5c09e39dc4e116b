#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target to a position over a duration, in a straight line; ends exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float duration, const Vec2& end) : ActionInterval(duration), _end(end) {}

    Vec2 _end;
    Vec2 _start;
};

}  // namespace engine
