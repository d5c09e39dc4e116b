#pragma once

namespace engine {

// Intrusive reference count. An object starts with one reference owned by its creator;
// autorelease() hands that reference to the pool, which drops it at the end of the frame.
// Whoever keeps a pointer past the frame retains it (the scene graph retains its children).
// Counts are not atomic: retain, release and autorelease belong to the main thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Queues one release for the end of the current frame; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned int _referenceCount = 1;
};

}  // namespace engine
