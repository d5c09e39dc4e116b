#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program the benchmark starts and watches: its CPU time so far (every thread's, in the
// kernel's clock ticks) and its end. Stopped (SIGTERM, then SIGKILL) when it goes.
class SpawnedProgram {
public:
    // Starts `argv` with the benchmark's environment plus `extraEnvironment` ("NAME=value").
    SpawnedProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment = {});
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    bool isRunning() const { return _pid > 0; }
    // Seconds on a CPU, user and system, summed over the program's threads; -1 once it is gone.
    double cpuSeconds() const;
    void stop();

private:
    pid_t _pid = -1;
};

// The system's monotonic clock in seconds, the clock the game's frame log and the anchor write.
double monotonicSeconds();

// Waits up to `timeoutSeconds` for a file to hold a whole line that is no comment, and returns
// its number in the column given (0: the first); -1 on time-out.
double waitForFirstLine(const std::string& path, int column, double timeoutSeconds);

// A fresh folder under the system's temp folder, removed with its files when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};
