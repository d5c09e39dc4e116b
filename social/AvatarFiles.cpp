#include "social/AvatarFiles.h"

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
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 0x0f];
    }
    return hex;
}

}  // namespace

std::string AvatarFiles::fileNameFor(const std::string& id) {
    if (isPlainFileName(id)) return id + ".jpg";
    return kEncodedMark + hexOf(id) + ".jpg";
}

std::string AvatarFiles::folder() { return engine::FileUtils::getInstance()->getWritablePath() + "avatars/"; }

std::string AvatarFiles::pathFor(const std::string& id) { return folder() + fileNameFor(id); }

bool AvatarFiles::exists(const std::string& id) { return engine::FileUtils::getInstance()->isFileExist(pathFor(id)); }

void AvatarFiles::ensureFolder() { engine::FileUtils::createDirectory(folder()); }
