/*
 * Makes a uniquely named folder for a test, lists what lies in it, and deletes it with the object.
 */
#include "EngineTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace enginetest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pictoria-engine-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable, null-terminated
    // copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    char* made = mkdtemp(buffer.data());
    _path = std::string(made ? made : "/tmp") + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::vector<std::string> TempFolder::list() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace enginetest
