#pragma once

#include <cstdint>

// The wall clock of an automated run: it starts at a given time and moves with the Director's
// virtual time (so `wait 60` is a minute later), and scripts can set or shift it. It becomes
// engine::Clock's source while it lives.
class VirtualClock {
public:
    explicit VirtualClock(int64_t startEpoch);
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    int64_t now() const;
    void set(int64_t epoch);
    void advance(int64_t seconds);

private:
    int64_t _base;  // the clock's value when the Director's time was 0
};
