#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat(FiniteTimeAction* action, unsigned int times);

    RefPtr<FiniteTimeAction> _inner;
    unsigned int _times;
    unsigned int _completed = 0;
    bool _innerRunning = false;
};

}  // namespace engine
