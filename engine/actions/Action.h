#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. Run it with Node::runAction; an action object runs on one
// node at a time, so run a clone() to give another node the same behaviour.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh, not yet started copy, marked for automatic release.
    virtual Action* clone() const = 0;

    // Binds the action to its target and reads its start values.
    virtual void startWithTarget(Node* target);
    // Unbinds it; called when it ends or is stopped. No call reaches the target afterwards.
    virtual void stop();
    // Advances by dt seconds of virtual time.
    virtual void step(float dt) = 0;
    // Applies progress t (0 at the start, 1 at the end; easing may overshoot either end).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

}  // namespace engine
