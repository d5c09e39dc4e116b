#pragma once

// The application object the platform calls at launch and when the game goes to the
// background and comes back.
class AppDelegate {
public:
    AppDelegate() = default;
    // Shuts the audio engine down.
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Picks the screen class, design resolution, resource folder and content scale from the
    // frame size the platform set on the Director, starts pumping the host's callbacks each
    // frame, and runs the first scene. Returns true.
    bool applicationDidFinishLaunching();
    // Stops the frame loop, dispatches "GOING_BACKGROUND" (every listener, such as the
    // puzzle scene saving its board, has run when it returns) and then pauses all audio.
    void applicationDidEnterBackground();
    // Restarts the frame loop and resumes the audio; no event.
    void applicationWillEnterForeground();
};
