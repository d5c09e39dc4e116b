#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to the given factors over a duration; ends exactly there.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), _endX(sx), _endY(sy) {}

    float _endX, _endY;
    float _startX = 1, _startY = 1;
};

}  // namespace engine
