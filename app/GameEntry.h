#pragma once

#include "app/GameEmbedding.h"

// The game's entry, as a platform's activity and the desktop call it. SDL's Android activity
// loads the library (the Java runtime runs JNI_OnLoad, which keeps the VM for the host calls)
// and calls SDL_main on a thread of its own; that thread becomes the game's main thread.
// The entry sets the frame size (the display's unless the embedding gives one) and the sound
// backend, opens the window and draws the splash in it while the embedding's services start,
// launches the application, runs the frame loop until the game ends or the window closes,
// handing background and foreground to the application frame, and then resets the Director,
// forgets the textures and their loads in flight, and ends the audio. $PICTORIA_FRAME_LOG
// names a file for the time of every frame in the window (app/FrameLog.h).
// Returns 0; 1 when the embedding's drive failed; 2 when its configure or launch failed or no
// window opened.
int runGame(const GameEmbedding& embedding = {});

// What the activity calls: the entry with no embedding; the arguments are unused (an activity
// passes none).
extern "C" int SDL_main(int argc, char* argv[]);
