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
    // Writes the XML form as a stored file (StoredFiles::write: atomically, the previous
    // version kept, a failed write retried later).
    static bool writeFile(const std::string& path, const Value& value);

    // The game's own files: the dictionary / list stored at a path. A missing file gives an
    // empty one. A file that cannot be read (unparsable, holding something else, or a folder
    // or other non-regular file in its place) is moved aside (FileUtils::moveAside) and its
    // previous version read and put back instead; when that cannot be read either, the
    // result is empty and StoredFiles hears of it. Temporary files left by a write that a
    // crash interrupted are removed.
    static ValueMap loadMap(const std::string& path);
    static ValueVector loadVector(const std::string& path);
};

}  // namespace engine
