#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

// Property lists as Values, through libplist, in the XML form (binary plists are refused).
// Dates read as seconds since 1970 (a real), data as a string of its bytes; Null values
// are left out when writing.
class Plist {
public:
    // Deeper nesting than this is refused, so a hostile file cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // False when the text is not a property list (or nests too deep).
    static bool parse(std::string_view data, Value& out);
    static std::string toXml(const Value& value);

    enum class ReadResult { Ok, Missing, Corrupt };
    // Reads a file without touching it (assets).
    static ReadResult readFile(const std::string& path, Value& out);
    // Writes the XML form through FileUtils::writeFileAtomically.
    static bool writeFile(const std::string& path, const Value& value);

    // The game's own files: the dictionary / list stored at a path. A missing file gives an
    // empty one; a file that cannot be parsed, or holds something else, is moved aside
    // (FileUtils::moveAside) and also gives an empty one. Temporary files left by a write
    // that a crash interrupted are removed.
    static ValueMap loadMap(const std::string& path);
    static ValueVector loadVector(const std::string& path);
};

}  // namespace engine
