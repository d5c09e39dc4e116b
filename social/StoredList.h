#pragma once

#include <string>

#include "engine/base/Value.h"

// A property-list file of the writable folder whose root dictionary holds one array under
// one key ("messages.plist" / "messages", "scores.plist" / "scores", ...), read and written
// whole. The social store's files each have one owner built on it (RecordFile).
class StoredList {
public:
    StoredList(std::string fileName, std::string rootKey);

    std::string path() const;
    bool exists() const;
    // The array, or an empty one when the file is missing. A file that cannot be parsed (or
    // whose root is not a dictionary) is moved aside under a new name first, so that the
    // next write cannot destroy what the player had; it then reads as empty.
    engine::ValueVector read() const;
    // Replaces the file with {rootKey: items}, atomically. False when it cannot be written.
    bool write(engine::ValueVector items) const;

private:
    std::string _fileName;
    std::string _rootKey;
};
