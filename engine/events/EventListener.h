#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of the listeners kept by the EventDispatcher. A listener is registered either on a
// node (scene-graph priority: it hears events while the node runs, topmost node first, and
// goes away with the node) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return _type; }
    // A disabled listener stays registered but hears nothing; default enabled.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // A copy with the same handlers, not registered, marked for automatic release.
    virtual EventListener* clone() const = 0;

    bool isRegistered() const { return _registered; }
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long long _order = 0;
};

}  // namespace engine
