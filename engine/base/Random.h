#pragma once

#include <random>

namespace engine {

// The one random generator of the process, seeded once from the system's random device.
// Tests may reseed it to make draws repeatable.
class Random {
public:
    static std::mt19937& generator();
    static void seed(std::mt19937::result_type value);
};

}  // namespace engine
