#pragma once

#include <chrono>
#include <string>

namespace benchmark {
class State;
}

// The game over the repository's resources, as the desktop runs it headless: an 800 x 1310
// frame showing a 640 x 1048 design area on the "w800" art, silent audio, no Java host, and a fresh writable folder on
// the disk for every benchmark (so that fsync costs what it costs on a real device, and no
// benchmark sees what another left behind).
namespace benchgame {

// A fresh game: a new empty writable folder, the catalogue at `position`.
void prepare(int position = 0);
std::string writable();
// Reports seconds per iteration as a percentage of the 16.67 ms frame budget.
void reportBudget(benchmark::State& state);
// Reports ours / plain, and each per iteration in the unit given (1e3 for ms, 1e6 for µs).
void reportRatio(benchmark::State& state, double ours, double plain, double unit, const char* unitName);
using Clock = std::chrono::steady_clock;
inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}
// Resident memory of the process now, in MB.
double residentMegabytes();

}  // namespace benchgame
