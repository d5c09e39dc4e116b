#pragma once

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

// What a player feels, frame by frame: each frame's start and end on the system's monotonic
// clock (seconds, so a launcher timing the start can line them up) and the main thread's CPU
// time in it, one line a frame, to the file $PICTORIA_FRAME_LOG names. Frames the loop sleeps
// through on a still screen are not there; the fourth column says whether the frame was drawn.
class FrameLog {
public:
    static constexpr const char* kVariable = "PICTORIA_FRAME_LOG";

    // The log the environment asks for; one that writes nothing when it asks for none (or the
    // file cannot be opened, which is said on standard error).
    static FrameLog fromEnvironment();

    FrameLog() = default;
    explicit FrameLog(const std::string& path);

    bool isOpen() const { return _file != nullptr; }
    void frameStarts();
    void frameEnds(bool drawn);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> _file;
    timespec _start{};
    timespec _cpuStart{};
};
