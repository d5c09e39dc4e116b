#pragma once

#include "screen/ScreenState.h"

namespace engine {
class Scene;
}

// The application object the platform calls at launch and when the game goes to the
// background and comes back. It holds the screen state the scenes use while it lives.
class AppDelegate {
public:
    // Hands its screen state to the scenes.
    AppDelegate();
    // Shuts the audio engine down.
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Sets the screen up and runs the first scene, the splash scene, unless showSplash ran it.
    // Returns true.
    bool applicationDidFinishLaunching();
    // The first picture, before the launch: sets the screen up and runs the splash scene.
    static void showSplash();
    // The launch without its first scene, for a front end that chooses the scene itself:
    // the screen as setUpScreen sets it, the emoji pictures of texts, the host's callbacks
    // pumped each frame, the stored files' notices and retries (StorageNotices) started and a
    // hint a kill interrupted settled (BoardHints).
    static void setUpScreenAndHost();
    // Picks the screen class (of the screen state in use), design resolution, resource folder
    // and content scale from the frame size the platform set on the Director.
    static void setUpScreen();
    static engine::Scene* createFirstScene();
    // Stops the frame loop, dispatches "GOING_BACKGROUND" (every listener, such as the
    // puzzle scene saving its board, has run when it returns), writes again what failed to be
    // written and then pauses all audio.
    void applicationDidEnterBackground();
    // Restarts the frame loop and resumes the audio; no event.
    void applicationWillEnterForeground();

private:
    ScreenState _screen;
};
