#pragma once

#include <new>
#include <utility>

namespace engine {

// Makes the nodes of the game's classes: new, init, autorelease. A class whose constructor is
// not public names Creator its friend.
class Creator {
public:
    // A new T initialised with init(args...) and marked for automatic release; null (and nothing
    // kept) when it cannot be made or init fails.
    template <typename T, typename... Args>
    static T* create(Args&&... args) {
        T* object = new (std::nothrow) T();
        if (object && object->init(std::forward<Args>(args)...)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }
};

// Creator::create, for short.
template <typename T, typename... Args>
T* create(Args&&... args) {
    return Creator::create<T>(std::forward<Args>(args)...);
}

}  // namespace engine
