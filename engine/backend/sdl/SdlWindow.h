#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color4B.h"
#include "engine/drawing/Renderer.h"
#include "engine/base/Size.h"
#include "engine/events/Touch.h"

namespace engine {

// A desktop window showing the design area stretched over its frame. The mouse's left
// button is a touch, Escape and Backspace are the Back key, closing the window is quit, and
// minimising / restoring it sends the application to the background / foreground.
class SdlWindow {
public:
    struct Handlers {
        std::function<void(Touch::Phase phase, const Vec2& designLocation)> touch;
        std::function<void(bool pressed)> backKey;
        std::function<void()> quit;
        std::function<void()> background;
        std::function<void()> foreground;
    };

    SdlWindow(const std::string& title, int widthPixels, int heightPixels, Size designSize);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The pixel size of the first display, a phone's full screen; 720 x 1280 without a display.
    static Size displaySize();

    // False when no window could be opened (no display); error() says why.
    bool isOpen() const;
    const std::string& error() const;

    Renderer& renderer();
    void setClearColor(const Color4B& color);
    // Delivers the pending window events. The window's picture lost or resized marks the
    // screen for a redraw.
    void pollEvents(const Handlers& handlers);
    // Sleeps until an event arrives (left for pollEvents), wake() is called, or `seconds` pass
    // (infinity: no limit).
    void waitForEvent(double seconds);
    // Ends a waitForEvent early; any thread may call it while the window lives.
    void wake();
    // After a frame: waits out the rest of its 1/60 s unless it was presented to a renderer
    // that waits for the display itself, so the game never spins a core on frames no one
    // sees.
    void paceFrame(bool presented);
    // Seconds since the window opened, for real frame times.
    double elapsedSeconds() const;
    // Presents message boxes as system dialogs over this window while it lives.
    void presentMessageBoxes();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
