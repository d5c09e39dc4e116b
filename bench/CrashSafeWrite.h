#pragma once

#include <plist/plist.h>

#include <string>

// The plain operations the game's durable writes are set against.
namespace crashsafe {

// Writes a benchmark times in one run, the game's and then the anchor's: each follows writes
// of its own kind, not the other's.
constexpr int kRunLength = 8;

// One atomic write of a property list straight on libplist: its XML of the tree, a temporary
// file written and fsynced, renamed over the file, the folder fsynced.
void writeLibplist(plist_t root, const std::string& folder, const std::string& path);

// Writes the bytes to a file and fsyncs it: what any durable write must at least pay.
void writeAndSync(const std::string& path, const std::string& bytes);

// Flushes the folder's file system (syncfs), so that what is timed next does not pay for the
// journal of what ran before it.
void settle(const std::string& folder);

}  // namespace crashsafe
