/*
 * Works out how long to wait after a frame so that frames start one interval apart.
 */
#include "engine/drawing/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::delayAfterFrame(double now) {
    // When now is more than one interval behind, the schedule restarts here, so missed frames are
    // not rushed through.
    if (!_started || now - _nextStart > _interval) {
        _nextStart = now;
        _started = true;
    }
    _nextStart += _interval;
    return std::max(0.0, _nextStart - now);
}

}  // namespace engine
