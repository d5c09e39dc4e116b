/*
 * Holds one generator, built on first use and then shared.
 */
#include "puzzle/KeypadShuffle.h"

std::mt19937& keypadShuffleGenerator() {
    static std::mt19937 generator;
    return generator;
}
