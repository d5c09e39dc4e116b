/*
 * Counts references; autorelease only queues a later release, leaving the count unchanged.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/src/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0);
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0);
    // After this the object may be gone, so nothing may touch its members.
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace engine
