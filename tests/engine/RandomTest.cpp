/*
 * Checks that the same seed makes the generator repeat its draws, and that generator() hands out
 * one shared object, on which the seed acts.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Random;

namespace {

TEST(Random, ReseedingRepeatsTheDraws) {
    auto draw = [] {
        std::vector<unsigned> values;
        for (int i = 0; i < 5; ++i) values.push_back(Random::generator()());
        return values;
    };
    Random::seed(42);
    std::vector<unsigned> first = draw();
    Random::seed(42);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(&Random::generator(), &Random::generator()) << "one shared generator";
}

}  // namespace
