/*
 * Turns window events into Director calls and runs the frames. Each pass sleeps first if the
 * Director has nothing due, then polls events, runs one mainLoop and paces itself by whether that
 * drew. The quit flag belongs to the caller and is shared by reference, so it must outlive the
 * handlers.
 */
#include "app/GameLoop.h"

#include <algorithm>
#include <utility>

#include "engine/nodes/Director.h"
#include "engine/events/EventKeyboard.h"

engine::SdlWindow::Handlers GameLoop::handlers(std::function<void()> background, std::function<void()> foreground,
                                               bool& quit) {
    engine::Director* director = engine::Director::getInstance();
    engine::SdlWindow::Handlers handlers;
    handlers.touch = [director](engine::Touch::Phase phase, const engine::Vec2& at) {
        director->dispatchTouch(phase, 0, at);
    };
    handlers.backKey = [director](bool pressed) { director->dispatchKey(engine::EventKeyboard::KeyCode::Back, pressed); };
    handlers.quit = [&quit] { quit = true; };
    handlers.background = std::move(background);
    handlers.foreground = std::move(foreground);
    return handlers;
}

void GameLoop::run(engine::SdlWindow& window, const engine::SdlWindow::Handlers& handlers,
                   const std::function<void()>& beforeFrame, const bool& quit, FrameLog& log) {
    engine::Director* director = engine::Director::getInstance();
    director->getMainThreadQueue()->setWaker([&window] { window.wake(); });
    double last = window.elapsedSeconds();
    // The game quits by asking the Director (the Back key on the title screen).
    while (!quit && !director->isEndRequested()) {
        if (beforeFrame) beforeFrame();
        const double still = director->secondsUntilNextFrame();
        if (still > 0) {
            window.waitForEvent(still);
            const double now = window.elapsedSeconds();
            // The slept time is handed over here and last moved on, so dt below does not count it
            // again.
            director->passStillTime(now - last);
            last = now;
        }
        // A quit set while polling still lets this pass finish its frame.
        window.pollEvents(handlers);
        const double now = window.elapsedSeconds();
        // A pass 0.5 s after the last advances the game by 0.1 s; the other 0.4 s are dropped, as
        // last moves on to now.
        const float dt = static_cast<float>(std::min(now - last, 0.1));
        last = now;
        const uint64_t drawn = director->getDrawnFrames();
        log.frameStarts();
        if (beforeFrame) beforeFrame();
        director->mainLoop(dt);
        const bool presented = director->getDrawnFrames() != drawn;
        log.frameEnds(presented);
        window.paceFrame(presented);
    }
    // The waker refers to window, and the Director's queue outlives this call.
    director->getMainThreadQueue()->setWaker(nullptr);
}
