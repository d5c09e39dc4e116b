#include "engine/base/src/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects may still be queued when the process exits.
    static AutoreleasePool* pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    draining.swap(_objects);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
