#pragma once

// The host's callbacks wait in its queue until the game's main thread takes them, so the
// handlers always run there. A host without a queue (one that calls on the main thread
// itself) makes both operations no-ops.
class HostQueue {
public:
    // Runs the callbacks due after dt more seconds of game time. Called once per frame.
    static void pump(float dt);
    // Callbacks still waiting, including those due only later.
    static int pending();
    // Seconds of game time until the next callback is due: 0 when the next pump runs one (or
    // the host cannot tell), infinity when none waits or there is no host.
    static double secondsUntilDue();
};
