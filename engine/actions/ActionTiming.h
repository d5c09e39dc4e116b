#pragma once

namespace engine {

// Virtual time is summed from float frame times, so "reached" allows a rounding error; that
// keeps a 0.3 s action at 60 Hz ending on the 18th frame, not the 19th.
struct ActionTiming {
    static constexpr double kEpsilon = 1e-5;

    static bool reached(double elapsed, double duration) { return elapsed + kEpsilon >= duration; }
    // elapsed / duration in 0..1, exactly 1 once reached.
    static float progress(double elapsed, double duration) {
        if (reached(elapsed, duration)) return 1.0f;
        return elapsed <= 0 ? 0.0f : static_cast<float>(elapsed / duration);
    }
};

}  // namespace engine
