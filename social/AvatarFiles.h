#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the avatar pictures live: writable folder + "avatars/" + id + ".jpg". Ids come from
// the host and the network, so an id that is not a plain file name (empty, holding "/", "\",
// NUL or "..") is stored under "=" + its bytes in hex instead; an id that itself starts with
// "=" is encoded too, so two ids never share a file. Every reader and writer of an avatar goes
// through here.
class AvatarFiles {
public:
    // The largest picture kept, in pixels a side, and the most bytes it may take: four bytes a
    // pixel, and room for a PNG's chunks and row filters.
    static constexpr int kMaxSide = 512;
    static constexpr size_t kMaxBodyBytes = size_t{kMaxSide} * kMaxSide * 4 + (64 << 10);

    // The file name inside the avatar folder, e.g. "1234.jpg".
    static std::string fileNameFor(const std::string& id);
    // Writable folder + "avatars/".
    static std::string folder();
    // folder() + fileNameFor(id).
    static std::string pathFor(const std::string& id);
    static bool exists(const std::string& id);
    // The bytes of the stored picture at `path` when it is a regular file of its own: a
    // symbolic link is never read through (it could lead anywhere on the device).
    static std::optional<std::vector<uint8_t>> read(const std::string& path);
    // Whether the picture stored for `id` can be shown. What is stored there and cannot (no
    // regular file, a link, empty, no picture or one past these bounds) is deleted,
    // so that it is fetched again.
    static bool keepIfUsable(const std::string& id);
    // Deletes what is stored at `path`, a link itself rather than what it points to.
    static void remove(const std::string& path);
    // Creates the avatar folder when it is missing.
    static void ensureFolder();
};
