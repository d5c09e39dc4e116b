#pragma once

#include <string>

// Where the avatar pictures live: writable folder + "avatars/" + id + ".jpg". Ids come from
// the host and the network, so an id that is not a plain file name (empty, holding "/", "\",
// NUL or "..") is stored under "=" + its bytes in hex instead; an id that itself starts with
// "=" is encoded too, so two ids never share a file. Every reader and writer of an avatar goes
// through here.
class AvatarFiles {
public:
    // The file name inside the avatar folder, e.g. "1234.jpg".
    static std::string fileNameFor(const std::string& id);
    // Writable folder + "avatars/".
    static std::string folder();
    // folder() + fileNameFor(id).
    static std::string pathFor(const std::string& id);
    static bool exists(const std::string& id);
    // Creates the avatar folder when it is missing.
    static void ensureFolder();
};
