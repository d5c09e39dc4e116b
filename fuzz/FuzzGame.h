#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What every fuzz target shares: the game's singletons over a scratch writable folder, the
// repository's resources as assets, message boxes swallowed and an HTTP client whose requests
// go nowhere.
namespace fuzzgame {

// Sets everything up on the first call; later calls do nothing.
void prepare();
// The writable folder, ending in "/".
std::string writable();
// Replaces a file of the writable folder with exactly these bytes (no fsync: speed matters).
void putFile(const std::string& name, const uint8_t* data, size_t size);
// The input cut at NUL bytes into at most `count` pieces (the last takes the rest).
std::vector<std::string> fields(const uint8_t* data, size_t size, size_t count);

}  // namespace fuzzgame
