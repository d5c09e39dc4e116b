#pragma once

namespace engine {

class Node;

// What a listener is handed along with the event's own data.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // The node the current listener is registered on (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }
    // Listeners after the current one do not get this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    Type _type;
    Node* _currentTarget = nullptr;
    bool _stopped = false;
};

}  // namespace engine
