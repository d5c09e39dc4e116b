#pragma once

// The game's sound effects, played while the profile's sound switch is on. Main thread only.
class Sounds {
public:
    // Plays "sounds/<name>.mp3" once at full volume, if sound is on.
    static void play(const char* name);
};
