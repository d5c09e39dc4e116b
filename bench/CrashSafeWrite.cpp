/*
 * Performs file writes with bare system calls, each followed by an fsync, to give benchmarks a
 * baseline cost, and flushes a whole file system between timed runs.
 */
#include "bench/CrashSafeWrite.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace crashsafe {

void writeLibplist(plist_t root, const std::string& folder, const std::string& path) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        // Passing the result to DoNotOptimize uses the returned count without acting on it.
        benchmark::DoNotOptimize(::write(fd, xml, length));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), path.c_str());
    }
    std::free(xml);
    // The rename changes the directory entry, not the file's contents, so the folder needs its own
    // fsync for the new name to survive a power cut.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void writeAndSync(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

void settle(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0) return;
    ::syncfs(dir);
    ::close(dir);
}

}  // namespace crashsafe
