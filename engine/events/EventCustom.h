#pragma once

#include <string>

#include "engine/events/Event.h"

namespace engine {

// A named event posted by the game, with optional user data owned by the poster; the data
// is valid only while the dispatch runs.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name, void* userData = nullptr)
        : Event(Type::Custom), _name(name), _userData(userData) {}

    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

private:
    std::string _name;
    void* _userData;
};

}  // namespace engine
