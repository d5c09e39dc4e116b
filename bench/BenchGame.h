#pragma once

#include <string>

namespace benchmark {
class State;
}

// The game over the repository's resources, as the desktop runs it headless: a 640 x 1048
// design area on the "w800" art, silent audio, no Java host, and a fresh writable folder on
// the disk (so that fsync costs what it costs on a real device).
namespace benchgame {

void prepare();
std::string writable();
// Reports seconds per iteration as a percentage of the 16.67 ms frame budget.
void reportBudget(benchmark::State& state);

}  // namespace benchgame
