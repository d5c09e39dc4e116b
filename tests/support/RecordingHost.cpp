/*
 * Connects the tests to the Java host in the embedded JVM. Calls made by the game are read back as
 * JSON lines and turned into HostCall values, while answers, native calls and resets go out
 * through HostAutomation. A broken set-up or unreadable log ends the process instead of letting
 * tests go on with wrong data.
 */
#include "support/RecordingHost.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "desktop/EmbeddedJvm.h"
#include "desktop/HostAutomation.h"
#include "engine/jni/JniSupport.h"
#include "callbacks/HostQueue.h"

using engine::JniSupport;

namespace testsupport {

namespace {

// Read while the program loads, before a test can select another class, so reset() can restore it.
const std::string kDefaultHostClass = JniSupport::hostClassName();

std::vector<HostCall> parseCalls(const std::string& lines) {
    std::vector<HostCall> calls;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        rapidjson::Document json;
        json.Parse(line.c_str());
        if (json.HasParseError() || !json.IsObject()) {
            std::fprintf(stderr, "unreadable host call: %s\n", line.c_str());
            std::abort();
        }
        HostCall call{json["method"].GetString(), {}};
        // Integers become decimal text, so 20 compares equal to "20" in a HostCall; other argument
        // types are not expected here.
        for (const auto& arg : json["args"].GetArray())
            call.args.push_back(arg.IsString() ? arg.GetString() : std::to_string(arg.GetInt()));
        calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace

void RecordingHost::start() {
    // Makes repeated starts harmless, which matters because reset() calls this before every test
    // and a process can hold only one JVM.
    if (EmbeddedJvm::isRunning()) return;
    EmbeddedJvm::Options options;
    options.classPath = {EmbeddedJvm::hostJar(), PICTORIA_TEST_HOST_JAR};
    options.backend = "recording";
    options.checkJni = true;
    std::string error;
    if (!EmbeddedJvm::start(options, &error)) {
        std::fprintf(stderr, "the test JVM did not start: %s\n", error.c_str());
        std::exit(2);
    }
}

void RecordingHost::reset() {
    start();
    JniSupport::setHostClassName(kDefaultHostClass);
    HostAutomation::useBackend("recording");
    HostAutomation::reset();
}

std::vector<HostCall> RecordingHost::calls() {
    // Read from the game's own host class even while a test points the game elsewhere.
    return parseCalls(JniSupport::callStaticStringMethod(kDefaultHostClass, "allCalls"));
}

std::vector<HostCall> RecordingHost::calls(const std::string& method) {
    std::vector<HostCall> matching;
    // calls() returns a fresh vector that lives until the loop ends, so its elements may be moved
    // from.
    for (HostCall& call : calls())
        if (call.method == method) matching.push_back(std::move(call));
    return matching;
}

void RecordingHost::answer(const std::string& method, const std::string& value) {
    if (!HostAutomation::answer(method, value)) {
        std::fprintf(stderr, "the host takes no answer %s for %s\n", value.c_str(), method.c_str());
        // Going on would leave the test running against a reply it did not choose.
        std::abort();
    }
}

bool RecordingHost::callNative(const std::string& method, const std::vector<std::string>& args) {
    return HostAutomation::callNative(method, args);
}

void RecordingHost::pump(double dt) { HostQueue::pump(static_cast<float>(dt)); }

// The output is scanned from the VM's start and not cleared by reset(), so a warning caused by one
// test also shows up in later ones.
std::vector<std::string> RecordingHost::vmWarnings() {
    std::vector<std::string> warnings;
    std::istringstream in(EmbeddedJvm::vmOutput());
    std::string line;
    while (std::getline(in, line))
        if (line.find("WARNING") != std::string::npos) warnings.push_back(line);
    return warnings;
}

}  // namespace testsupport
