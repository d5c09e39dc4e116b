#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Wall-clock time in whole seconds since 1970. Every piece of the game that needs "now"
// asks here, so tests and the desktop's --clock option can set the time.
class Clock {
public:
    static int64_t now();

    // Replaces the time source; an empty function restores the system clock.
    static void setSource(std::function<int64_t()> source);

    // Convenience for tests: a fixed time that only moves when set again.
    static void setFixed(int64_t secondsSince1970);
};

}  // namespace engine
