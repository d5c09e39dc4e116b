/*
 * Times a frame by a pair of calls: frameStarts keeps two clock readings in members, and frameEnds
 * reads both clocks again and writes the line, so the two must alternate on one thread.
 */
#include "app/FrameLog.h"

#include <cstdlib>
#include <iostream>

namespace {

double seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9; }

}  // namespace

FrameLog FrameLog::fromEnvironment() {
    const char* path = std::getenv(kVariable);
    if (path == nullptr || *path == '\0') return {};
    FrameLog log(path);
    if (!log.isOpen()) std::cerr << "pictoria: cannot write the frame log " << path << "\n";
    return log;
}

FrameLog::FrameLog(const std::string& path) : _file(std::fopen(path.c_str(), "w")) {
    if (_file) std::fputs("# start_s end_s cpu_ms drawn\n", _file.get());
}

void FrameLog::frameStarts() {
    if (!_file) return;
    clock_gettime(CLOCK_MONOTONIC, &_start);
    // This clock counts only the calling thread's CPU time, so a frame that mostly waits shows a
    // long span but a small cpu_ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &_cpuStart);
}

void FrameLog::frameEnds(bool drawn) {
    if (!_file) return;
    timespec end{};
    timespec cpuEnd{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
    // CPU readings of 2.000 s and 2.004 s give 4.000.
    std::fprintf(_file.get(), "%.6f %.6f %.3f %d\n", seconds(_start), seconds(end),
                 (seconds(cpuEnd) - seconds(_cpuStart)) * 1000, drawn ? 1 : 0);
    // Flushed each frame: a launcher watching for the first frame, or a killed game, still
    // finds every line.
    std::fflush(_file.get());
}
