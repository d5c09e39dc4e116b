#pragma once

#include <string>

namespace engine {

// A font as a file holds it: the file and, in a collection of faces, the face's number.
struct FontFile {
    std::string path;
    int index = 0;

    bool operator==(const FontFile& other) const { return path == other.path && index == other.index; }
    bool operator<(const FontFile& other) const { return path != other.path ? path < other.path : index < other.index; }
};

}  // namespace engine
