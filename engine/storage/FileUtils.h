#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds the application's files and reads and writes files. Assets are looked up in the
// search paths (folders under the asset root, e.g. "w800") and then in the asset root itself;
// the game's own files live in the writable folder. The static functions may be called from
// any thread; the others read the search paths, which are set on the main thread at launch.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder the assets ship in (the repository's resources/ on the desktop).
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return _assetRoot; }
    // Replaces the search paths. Relative entries are folders under the asset root; absolute
    // entries are used as they are. The asset root is always the last place looked.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of the first existing match of a relative name in the search paths,
    // then the asset root; an absolute path that exists is returned as it is; "" when none.
    std::string fullPathForFilename(const std::string& filename) const;

    // The game's folder for its own files, always ending in "/". Setting it creates it.
    // Default: $XDG_DATA_HOME/pictoria/ (or ~/.local/share/pictoria/).
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    // A name (looked up as above) or a path names an existing regular file.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // The whole file; "" / empty when it is missing or unreadable. Names are looked up as above.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    // Reads a file by path; false when it cannot be read.
    static bool readFile(const std::string& path, std::string& contents);

    // Creates a folder and its missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // Whether a replaced file's last content stays beside it (previousVersionOf).
    enum class KeepPrevious { No, Yes };
    // Replaces a file's content so that a crash at any point leaves either the old or the new
    // content: write a temporary file in the same folder, fsync, rename over, fsync the folder.
    // A folder or anything else that is not a regular file standing at the path is moved aside
    // first (moveAside), so it cannot block the file for good. With KeepPrevious::Yes the
    // content being replaced is kept under previousVersionOf(path), by a hard link renamed
    // into place before the new content is, so no byte is copied. On failure errno tells why.
    static bool writeFileAtomically(const std::string& path, std::string_view contents,
                                    KeepPrevious keep = KeepPrevious::No);
    // Where writeFileAtomically keeps a file's previous content: ".<name>.previous" beside it.
    static std::string previousVersionOf(const std::string& path);
    // Asked before every atomic write with its path: 0 lets it go on, an errno value makes it
    // fail with that error before anything is touched. For tests of a full or read-only
    // folder and of a crash between two writes; empty (the default) lets every write go on.
    // Set it only while no other thread writes.
    using WriteProbe = std::function<int(const std::string& path)>;
    static void setWriteProbe(WriteProbe probe);
    static bool removeFile(const std::string& path);
    // Deletes the temporary files that writes of this path left behind when the process died
    // mid-write. Call it only while nothing else writes the path.
    static void removeStaleTemporaries(const std::string& path);
    // Renames an unreadable file out of the way (path + ".corrupt", then ".corrupt-2", ...),
    // keeping it for inspection; returns the new path, "" when it could not be moved.
    static std::string moveAside(const std::string& path);

private:
    FileUtils();

    std::string _assetRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

}  // namespace engine
