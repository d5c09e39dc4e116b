#pragma once

namespace engine {

// Whether what the screen shows may have changed since the last drawn frame. Whatever changes
// a node, a label, a texture or the scene stack marks it; the Director draws a frame only while
// it is marked, and clears it then, so a still screen is neither drawn nor presented. Starts
// marked: the first frame is always drawn. Main thread only.
class RedrawFlag {
public:
    static void mark() { _marked = true; }
    static bool isMarked() { return _marked; }
    static void clear() { _marked = false; }

private:
    static inline bool _marked = true;
};

}  // namespace engine
