/*
 * Resolves asset names to paths, and reads, replaces and sets aside files through POSIX calls. A
 * lookup walks the search paths in order and ends at the asset root, and the reading methods that
 * take names go through it. An atomic write builds a hidden temporary file beside its target and
 * renames it into place; the helpers for temporary names, previous versions and stale files share
 * one naming scheme, so a change to it must be made in all of them.
 */
#include "engine/storage/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// Listing a folder needs 64-bit offsets (the build defines _FILE_OFFSET_BITS=64): with 32-bit
// ones readdir sees no entry at all on a file system with 64-bit folder offsets.
static_assert(sizeof(off_t) == 8, "32-bit builds need _FILE_OFFSET_BITS=64");

namespace engine {

namespace {

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", so the result can always be
// opened as a folder or joined with a name.
std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            // A signal that arrives before any byte is written is no failure, so the call is
            // repeated. A short write just drops the written part and goes round again.
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The name of the temporary files of writes to a path (without the unique suffix).
std::string temporaryPrefix(const std::string& path) {
    // For "/data/a.plist" this gives ".a.plist.tmp-".
    size_t slash = path.find_last_of('/');
    return "." + (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
}

FileUtils::WriteProbe& writeProbe() {
    static FileUtils::WriteProbe probe;
    return probe;
}

// Keeps the file at path as it is now under previous: a hard link to it under a temporary
// name, renamed over the last previous version. Best effort: a folder that takes no hard
// links keeps no previous version.
void keepPreviousVersion(const std::string& folder, const std::string& path, const std::string& previous) {
    const std::string linked = folder + "/" + temporaryPrefix(path) + "linked";
    // A link left by an interrupted write would make link() fail, so it goes first. The ending
    // "linked" has six letters, like the suffix mkstemp fills in, so removeStaleTemporaries
    // matches this name too.
    unlink(linked.c_str());
    if (link(path.c_str(), linked.c_str()) != 0) return;
    // link() cannot replace an existing name but rename() can, so the old previous version stays
    // until the new one takes its place.
    if (rename(linked.c_str(), previous.c_str()) != 0) unlink(linked.c_str());
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return withSlash(xdg) + "pictoria/";
    const char* home = std::getenv("HOME");
    return withSlash(home && *home ? home : "/tmp") + ".local/share/pictoria/";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils;
    return instance;
}

FileUtils::FileUtils() = default;

void FileUtils::setAssetRoot(const std::string& folder) { _assetRoot = withSlash(folder); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { _searchPaths = paths; }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolute(filename)) return isRegularFile(filename) ? filename : "";
    for (const std::string& entry : _searchPaths) {
        // With root "/res/" and entry "w800", "a.png" is tried as "/res/w800/a.png" before
        // "/res/a.png".
        std::string folder = isAbsolute(entry) ? withSlash(entry) : _assetRoot + withSlash(entry);
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = _assetRoot + filename;
    return isRegularFile(candidate) ? candidate : "";
}

void FileUtils::setWritablePath(const std::string& folder) {
    _writablePath = withSlash(folder);
    createDirectory(_writablePath);
}

std::string FileUtils::getWritablePath() const {
    return _writablePath.empty() ? defaultWritablePath() : _writablePath;
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::readFile(const std::string& path, std::string& contents) {
    // Keeps out folders, and pipes, whose opening could block.
    if (!isRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer, not on in, so it still reads successfully as "".
    buffer << in.rdbuf();
    if (in.bad()) return false;
    contents = buffer.str();
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string contents;
    std::string path = fullPathForFilename(filename);
    if (path.empty() || !readFile(path, contents)) return "";
    return contents;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string contents = getStringFromFile(filename);
    return std::vector<uint8_t>(contents.begin(), contents.end());
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    if (isAbsolute(path)) partial = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        partial += part + "/";
        // "/a/b" makes "/a/" and then "/a/b/". EEXIST is also given when a plain file has the
        // name, so the stat at the end decides the result.
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The order of steps carries the guarantee: the temporary file is complete and synced before any
// rename, and the old content is linked under its previous name while the path still leads to it.
bool FileUtils::writeFileAtomically(const std::string& path, std::string_view contents, KeepPrevious keep) {
    if (writeProbe()) {
        if (const int error = writeProbe()(path)) {
            errno = error;
            return false;
        }
    }
    std::string folder = parentFolder(path);
    struct stat existing {};
    // lstat does not follow links, so a symbolic link at the path counts as not regular and is
    // itself moved aside, leaving its target alone.
    const bool present = lstat(path.c_str(), &existing) == 0;
    if (present && !S_ISREG(existing.st_mode)) moveAside(path);
    // Hidden and unique, in the target's folder so the rename cannot cross file systems.
    std::string temp = folder + "/" + temporaryPrefix(path) + "XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    std::string tempPath(pattern.data());
    // mkstemp creates the file readable by its owner alone, so the mode is widened. Without the
    // fsync before the rename, a crash could leave the new name on incomplete data.
    bool ok = fchmod(fd, 0644) == 0 && writeAll(fd, contents) && fsync(fd) == 0;
    // Saved at once, because the close and unlink that follow may overwrite errno, which callers
    // read to learn the cause.
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // existing describes what stood there before moveAside, so something just moved away is not
    // taken for a previous version.
    if (ok && keep == KeepPrevious::Yes && present && S_ISREG(existing.st_mode))
        keepPreviousVersion(folder, path, previousVersionOf(path));
    if (ok && rename(tempPath.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(tempPath.c_str());
        errno = error;
        return false;
    }
    // The renames themselves are durable only once the folder is synced.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

std::string FileUtils::previousVersionOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "/data/a.plist" gives "/data/.a.plist.previous". Staying in the same folder lets the hard
    // link and the rename work within one file system.
    return path.substr(0, path.size() - name.size()) + "." + name + ".previous";
}

void FileUtils::setWriteProbe(WriteProbe probe) { writeProbe() = std::move(probe); }

bool FileUtils::removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

void FileUtils::removeStaleTemporaries(const std::string& path) {
    std::string folder = parentFolder(path);
    std::string prefix = temporaryPrefix(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        // Six is the length of the suffix mkstemp fills in. Asking for the exact length spares
        // longer names that merely begin the same way.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) stale.push_back(name);
    }
    closedir(dir);
    // Deleted only after the listing is closed, so the folder does not change while it is being
    // read.
    for (const std::string& name : stale) unlink((folder + "/" + name).c_str());
}

std::string FileUtils::moveAside(const std::string& path) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string target = path + ".corrupt" + (attempt == 1 ? "" : "-" + std::to_string(attempt));
        struct stat info {};
        // rename would silently replace an earlier set-aside file, so taken names are skipped:
        // ".corrupt", then ".corrupt-2", up to ".corrupt-999". lstat also counts a dangling link
        // as taken.
        if (lstat(target.c_str(), &info) == 0) continue;
        if (rename(path.c_str(), target.c_str()) == 0) return target;
        // A failed rename ends the search instead of trying further names.
        return "";
    }
    return "";
}

}  // namespace engine
