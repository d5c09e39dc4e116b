#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action again and again until stopped; the time left over at the end of one run
// starts the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(ActionInterval* action) : _inner(action) {}

    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
