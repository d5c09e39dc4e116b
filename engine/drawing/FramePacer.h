#pragma once

namespace engine {

// Spaces frames evenly when nothing else does (a renderer that does not wait for the display):
// after each frame, how long to wait before the next may start. A frame late by more than one
// interval (a stall) starts the count afresh instead of hurrying to catch up.
class FramePacer {
public:
    explicit FramePacer(double interval = 1.0 / 60) : _interval(interval) {}

    // `now` in seconds on any steady clock, when the frame was presented.
    double delayAfterFrame(double now);

private:
    double _interval;
    double _nextStart = 0;
    bool _started = false;
};

}  // namespace engine
