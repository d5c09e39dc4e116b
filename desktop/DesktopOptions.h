#pragma once

#include <optional>
#include <string>

// The command line of the `pictoria` executable.
struct DesktopOptions {
    int frameWidth = 720;  // pixels of the simulated phone screen
    int frameHeight = 1280;
    float zoom = 0.6f;     // window pixels per frame pixel
    std::string dataFolder;  // "" = the default writable folder
    std::string host;        // "demo", "recording" or "none"; "" = demo in a window, recording headless
    std::string scene;       // "" = the registry's default
    bool headless = false;
    bool verbose = false;    // the host's calls are printed on standard error
    std::string script;      // a file, "-" for standard input, "" for none
    std::optional<long long> clock;  // a fixed start for the wall clock, seconds since 1970

    // Nothing, with a message in `error`, for an unknown option or a bad value.
    static std::optional<DesktopOptions> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};
