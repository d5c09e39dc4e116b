#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's own opacity to a value (0..255) over a duration.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _end(opacity) {}

    uint8_t _end;
    uint8_t _start = 255;
};

}  // namespace engine
