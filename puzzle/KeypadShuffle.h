#pragma once

#include <algorithm>
#include <random>
#include <vector>

// The keypad's shuffle. It has a generator of its own that is never seeded, so the sequence of
// keypad orders is the same from launch to launch (decoys still come from the engine's seeded
// generator, so boards differ).
std::mt19937& keypadShuffleGenerator();

template <class T>
void shuffleKeypad(std::vector<T>& tiles) {
    std::shuffle(tiles.begin(), tiles.end(), keypadShuffleGenerator());
}
