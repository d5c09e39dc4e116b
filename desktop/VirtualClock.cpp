/*
 * Keeps only an offset to the Director's whole seconds: with an offset of 1000 and 2.7 s run it
 * reads 1002, and set(2000) then makes the offset 1998.
 */
#include "desktop/VirtualClock.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"

namespace {
int64_t directorSeconds() {
    return static_cast<int64_t>(std::floor(engine::Director::getInstance()->getTotalTime()));
}
}  // namespace

VirtualClock::VirtualClock(int64_t startEpoch) : _base(startEpoch - directorSeconds()) {
    engine::Clock::setSource([this] { return now(); });
}

// Removes the source, whose lambda holds `this`.
VirtualClock::~VirtualClock() { engine::Clock::setSource(nullptr); }

int64_t VirtualClock::now() const { return _base + directorSeconds(); }

void VirtualClock::set(int64_t epoch) { _base = epoch - directorSeconds(); }

void VirtualClock::advance(int64_t seconds) { _base += seconds; }
