#pragma once

#include <memory>

#include "engine/base/Color4B.h"
#include "engine/media/Image.h"
#include "engine/drawing/Renderer.h"
#include "engine/base/Size.h"

namespace engine {

class Node;

// A screen in memory: the SDL software renderer drawing into a surface of the frame size, so
// the headless runner can take screenshots of exactly what the window would show.
class SoftwareScreen {
public:
    SoftwareScreen(int widthPixels, int heightPixels, Size designSize);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    bool isValid() const;
    Renderer& renderer();
    void setClearColor(const Color4B& color);
    // Off: every shape through SDL's triangles (to compare the blits with).
    void setFastPaths(bool enabled);
    // Clears, draws the trees bottom first (each from the world's origin) and the web views
    // over them, and finishes.
    void drawFrame(const std::vector<Node*>& roots);
    // What is on the screen now, rows from the top: the screen's own buffer, valid until the
    // next frame is drawn.
    const Image& capture();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
