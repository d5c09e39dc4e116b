/*
 * Keeps one shared generator, created and seeded on its first use.
 */
#include "engine/base/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 shared{std::random_device{}()};
    return shared;
}

void Random::seed(std::mt19937::result_type value) { generator().seed(value); }

}  // namespace engine
