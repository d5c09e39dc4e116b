#pragma once

#include "engine/events/Event.h"

namespace engine {

// A key press or release. Only the keys the game reacts to have codes.
class EventKeyboard : public Event {
public:
    enum class KeyCode { None, Back, Menu, Enter };

    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), _key(key), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _key; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _key;
    bool _pressed;
};

}  // namespace engine
