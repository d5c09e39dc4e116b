#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by Ref::autorelease until the Director drains it at the
// end of each frame. Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every queued reference; objects queued while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
