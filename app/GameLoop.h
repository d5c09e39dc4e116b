#pragma once

#include <functional>

#include "engine/backend/sdl/SdlWindow.h"

// The frame loop a window hands the game: touches and the Back key go to the Director, the
// window's background and foreground to the given handlers, and frames run on real frame
// times (a stall, such as a dragged window, is not a leap) until the window closes or the game
// asks to end. The library's entry runs the game through it.
class GameLoop {
public:
    using Frame = std::function<void(float dt)>;

    // Window handlers that feed the Director and set `quit` when the window closes.
    static engine::SdlWindow::Handlers handlers(std::function<void()> background, std::function<void()> foreground,
                                                bool& quit);
    // Runs frames until `quit` is set or the Director's end is requested.
    static void run(engine::SdlWindow& window, const engine::SdlWindow::Handlers& handlers, const Frame& frame,
                    const bool& quit);
};
