#pragma once

#include <string>
#include <vector>

#include "support/HostCall.h"

namespace testsupport {

// The Java host of the tests, in the JVM that the test process starts once: the game's own
// host helper class with the recording backend (every call logged, no callback unless the
// test makes one), the game's native methods registered, and -Xcheck:jni on. A second jar
// on the class path holds test-only classes (com.pictoria.testhost.Probe, LimitedHost).
class RecordingHost {
public:
    // Starts the JVM on first use; a failure ends the test process with the reason.
    static void start();

    // Back to the recording services; forgets the calls, the query answers and the queued
    // callbacks, and points the game at the default host class again.
    static void reset();

    // Every call since the last reset, in order.
    static std::vector<HostCall> calls();
    // Only the calls of one method.
    static std::vector<HostCall> calls(const std::string& method);

    // The reply of a query ("isVideoAdReady", "isFBConnected", "getOS") from now on.
    static void answer(const std::string& method, const std::string& value);

    // Calls a native method of the host class from Java, as the host would; the arguments
    // are texts ("150", "true", "RemoveEmoji"). False for an unknown method or bad argument.
    static bool callNative(const std::string& method, const std::vector<std::string>& args = {});

    // Runs the host callbacks due after dt more seconds of game time.
    static void pump(double dt);

    // The lines of the VM's own output that are warnings (-Xcheck:jni findings), since start.
    static std::vector<std::string> vmWarnings();
};

}  // namespace testsupport
