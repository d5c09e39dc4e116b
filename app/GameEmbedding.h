#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/AudioBackend.h"

// What a front end changes in the game's entry (app/GameEntry.h). A phone's activity changes
// nothing: every default is the phone's. The desktop sets the frame and window sizes, runs
// without a window when headless, and plugs its options, services and script runner into the
// hooks. Every hook is optional.
struct GameEmbedding {
    // Runs one frame of dt seconds: the per-frame hook, then the Director's frame.
    using Step = std::function<void(float dt)>;
    // What the entry hands a front end that runs frames itself: a frame (which also delivers
    // the window's events), and the application's going to the background and coming back, as
    // the window's minimising does them.
    struct Controls {
        Step step;
        std::function<void()> background;
        std::function<void()> foreground;
    };

    int frameWidth = 0;  // the game's screen in pixels; 0 x 0: the display's
    int frameHeight = 0;
    int windowWidth = 0;  // the window's size in pixels; 0 x 0: the frame's
    int windowHeight = 0;
    // False: no window and no free-running loop; only `drive` runs frames.
    bool window = true;
    // With a window, its first picture is the application's splash, drawn before the launch
    // and before `startServices` has finished; false for a front end that starts another
    // scene.
    bool splashFirst = true;

    // The sound backend, given the platform's (SDL's with a window, none without).
    std::function<std::unique_ptr<engine::AudioBackend>(std::unique_ptr<engine::AudioBackend> platform)> audio;
    // Before the launch, with the frame size and the sound backend set: engine settings and
    // search paths. False ends the entry with 2.
    std::function<bool()> configure;
    // Slow start-up work (the desktop's Java VM). With a window it runs on a thread of its own,
    // beside `configure`, the window's opening and the splash; headless after `configure`.
    // Either way the launch waits for it, and nothing else on the main thread may use what it
    // starts before then. False ends the entry with 2.
    std::function<bool()> startServices;
    // Instead of the application's launch and first scene; `step` runs a frame (there is no
    // window yet). False ends the entry with 2.
    std::function<bool(const Step& step)> launch;
    // Before every frame, on the main thread.
    std::function<void()> beforeFrame;
    // Runs frames itself through the controls before the free-running loop, or instead of it
    // without a window. False ends the entry with 1 and skips the loop.
    std::function<bool(const Controls& game)> drive;
    // Told why no window opened (the entry then ends with 2).
    std::function<void(const std::string& why)> noWindow;
};
