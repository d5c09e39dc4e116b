#pragma once

// The game's entry as a platform's activity calls it. SDL's Android activity loads the
// library (the Java runtime runs JNI_OnLoad, which keeps the VM for the host calls) and calls
// SDL_main on a thread of its own; that thread becomes the game's main thread. The entry
// opens the window at the given frame size in pixels (0 x 0: the display's), launches the
// application, runs the frame loop until the game ends and hands background and foreground to
// the application frame. Returns 0, or 2 when no window opens.
int runGame(int frameWidth, int frameHeight);

// What the activity calls; the arguments are unused (an activity passes none).
extern "C" int SDL_main(int argc, char* argv[]);
