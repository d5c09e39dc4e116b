/*
 * Maps ids to files in the avatar folder and checks what is stored there. All paths are built by
 * pathFor() from fileNameFor(), and keepIfUsable() combines read() with a look at the picture's
 * dimensions, deleting whatever fails.
 */
#include "social/AvatarFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/media/ImageSize.h"
#include "engine/storage/FileUtils.h"

namespace {

const char kEncodedMark = '=';

bool isPlainFileName(const std::string& id) {
    if (id.empty() || id[0] == kEncodedMark) return false;
    if (id.find("..") != std::string::npos) return false;
    for (char c : id) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

std::string hexOf(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The bytes must be unsigned: a negative char would index outside the digits.
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 0x0f];
    }
    return hex;
}

}  // namespace

std::string AvatarFiles::fileNameFor(const std::string& id) {
    if (isPlainFileName(id)) return id + ".jpg";
    // For example "a/b" becomes "=612f62.jpg", and the empty id becomes "=.jpg".
    return kEncodedMark + hexOf(id) + ".jpg";
}

std::string AvatarFiles::folder() { return engine::FileUtils::getInstance()->getWritablePath() + "avatars/"; }

std::string AvatarFiles::pathFor(const std::string& id) { return folder() + fileNameFor(id); }

bool AvatarFiles::exists(const std::string& id) { return engine::FileUtils::getInstance()->isFileExist(pathFor(id)); }

void AvatarFiles::ensureFolder() { engine::FileUtils::createDirectory(folder()); }

std::optional<std::vector<uint8_t>> AvatarFiles::read(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes;
    struct stat status {};
    // Checks the descriptor already open, not the path, so the file examined is the file read even
    // if the path is replaced meanwhile.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= static_cast<off_t>(kMaxBodyBytes)) {
        bytes.emplace(static_cast<size_t>(status.st_size));
        size_t got = 0;
        // read() may deliver less than asked for, so it is repeated until the expected size is in.
        // An early end or an error leaves got short, and the partial bytes are discarded.
        while (got < bytes->size()) {
            const ssize_t n = ::read(file, bytes->data() + got, bytes->size() - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got != bytes->size()) bytes.reset();
    }
    ::close(file);
    return bytes;
}

bool AvatarFiles::keepIfUsable(const std::string& id) {
    const std::string path = pathFor(id);
    struct stat status {};
    // lstat() sees a link itself, so even a dangling one counts as stored and is removed below;
    // only a path with nothing there returns early.
    if (::lstat(path.c_str(), &status) != 0) return false;
    if (const auto bytes = read(path)) {
        const auto size = engine::ImageSize::read(bytes->data(), bytes->size());
        if (size && size->width <= kMaxSide && size->height <= kMaxSide) return true;
    }
    remove(path);
    return false;
}

void AvatarFiles::remove(const std::string& path) {
    std::error_code ignored;
    // Handles folders as well as files, and the error code overload keeps a failure from throwing.
    std::filesystem::remove_all(path, ignored);
}
