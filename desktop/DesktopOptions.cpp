/*
 * Turns the argument list into a DesktopOptions value in one pass from left to right, starting
 * from the defaults in the struct. The two flags are recognised first; anything else is taken as
 * an option whose value is the next argument. The first problem ends the pass with a message in
 * `error` and no options, so the caller never receives a half-filled result. A repeated option
 * keeps its last value.
 */
#include "desktop/DesktopOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool parseNumber(const std::string& text, double& out) {
    // strtod stops at the first character it cannot use, so the whole text was a number only if it
    // stopped at the terminator: "1.5" passes, "1.5x" stops at the x and fails. Empty text also
    // ends at the terminator, hence the separate test.
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end != nullptr && *end == '\0';
}

}  // namespace

const char* DesktopOptions::usage() {
    return "usage: pictoria [--frame WxH] [--zoom F] [--data DIR] [--host demo|recording|none]\n"
           "                [--scene NAME] [--headless] [--script FILE|-] [--clock EPOCH] [--verbose]\n";
}

std::optional<DesktopOptions> DesktopOptions::parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--verbose") {
            options.verbose = true;
            continue;
        }
        // This has to come before the ++i below, which would otherwise read past the last
        // argument.
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        double number = 0;
        if (option == "--frame") {
            int w = 0, h = 0;
            char tail = 0;
            // The extra %c catches trailing text: "720x1280" fills two fields and passes,
            // "720x1280p" fills three and "720" only one, so both are refused.
            if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--frame wants WxH in pixels, e.g. 720x1280";
                return std::nullopt;
            }
            options.frameWidth = w;
            options.frameHeight = h;
        } else if (option == "--zoom") {
            if (!parseNumber(value, number) || number <= 0.05 || number > 8) {
                error = "--zoom wants a factor between 0.05 and 8";
                return std::nullopt;
            }
            options.zoom = static_cast<float>(number);
        } else if (option == "--data") {
            options.dataFolder = value;
        } else if (option == "--host") {
            if (value != "demo" && value != "recording" && value != "none") {
                error = "--host is demo, recording or none";
                return std::nullopt;
            }
            options.host = value;
        } else if (option == "--scene") {
            options.scene = value;
        } else if (option == "--script") {
            options.script = value;
        } else if (option == "--clock") {
            char* end = nullptr;
            const long long epoch = std::strtoll(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || epoch < 0) {
                error = "--clock wants whole seconds since 1970";
                return std::nullopt;
            }
            options.clock = epoch;
        } else {
            error = "unknown option " + std::string(option);
            return std::nullopt;
        }
    }
    return options;
}
