#pragma once

#include <utility>

namespace engine {

// Holds one reference on a Ref-derived object for as long as it lives; what containers of
// nodes use so that a node they list cannot vanish under them.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {  // NOLINT: implicit on purpose, like a raw pointer
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._object) {}
    RefPtr(RefPtr&& o) noexcept : _object(o._object) { o._object = nullptr; }
    ~RefPtr() {
        if (_object) _object->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_object, o._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& o) const { return _object == o._object; }
    bool operator!=(const RefPtr& o) const { return _object != o._object; }
    bool operator==(const T* o) const { return _object == o; }
    bool operator!=(const T* o) const { return _object != o; }

private:
    T* _object = nullptr;
};

}  // namespace engine
