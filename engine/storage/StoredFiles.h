#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The game's own files as they reach the disk. Each is written atomically with its previous
// content kept beside it; a write that fails keeps the content it should have written, and
// retry() (or the next write of any stored file) writes it again, so a stretch of failing
// writes (a full disk, a folder made read-only) loses nothing once writes work again. A
// listener hears the first failure of each such stretch and each file that could not be read
// at all. Main thread only.
class StoredFiles {
public:
    enum class Trouble {
        Full,         // no space left (or the quota is used up)
        NotWritable,  // any other failed write: a read-only folder, no permission
        Unreadable,   // neither the file nor its previous version could be read
    };
    using Listener = std::function<void(Trouble trouble, const std::string& path)>;

    // Writes the file (FileUtils::writeFileAtomically, keeping the previous version), after
    // whatever waits: files reach the disk in the order they were written. On failure the
    // content waits for a retry; true when it was written now.
    static bool write(const std::string& path, std::string contents);
    // Writes the waiting files again, oldest first, up to the first that fails; true when
    // none is left waiting.
    static bool retry();
    static bool allWritten();
    // Whether the last write of the file (if any) reached the disk.
    static bool isWritten(const std::string& path);
    // The files with a write waiting, each once, by its oldest.
    static std::vector<std::string> unwrittenPaths();

    // A file was there but neither it nor its previous version could be read.
    static void reportUnreadable(const std::string& path);
    // Replaces the listener; troubles from before any listener was set are told to it now.
    static void setListener(Listener listener);
    // Forgets what waits and what was told, as a new process would (tests, a simulated kill).
    static void forget();
};

}  // namespace engine
