#pragma once

#include <functional>

#include "app/FrameLog.h"
#include "engine/backend/sdl/SdlWindow.h"

// The frame loop a window hands the game: touches and the Back key go to the Director, the
// window's background and foreground to the given handlers, and frames run on real frame
// times (a stall, such as a dragged window, is not a leap) until the window closes or the game
// asks to end. While the screen is still the loop sleeps, neither drawing nor presenting,
// until an event, queued work or the next timer wakes it. The library's entry runs the game
// through it.
class GameLoop {
public:
    // Window handlers that feed the Director and set `quit` when the window closes.
    static engine::SdlWindow::Handlers handlers(std::function<void()> background, std::function<void()> foreground,
                                                bool& quit);
    // Runs the Director's frames until `quit` is set or its end is requested, each in the log.
    // `beforeFrame` (may be null) runs before each frame and also before the loop decides
    // whether the screen is still, so what it adds after a frame's changes is drawn too.
    static void run(engine::SdlWindow& window, const engine::SdlWindow::Handlers& handlers,
                    const std::function<void()>& beforeFrame, const bool& quit, FrameLog& log);
};
