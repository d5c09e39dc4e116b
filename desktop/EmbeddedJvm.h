#pragma once

#include <string>
#include <vector>

// The Java VM the desktop game and the tests run the Java host in. One per process: a VM
// cannot be started again once it has run, so start() is called once and the VM lives
// until the process ends.
class EmbeddedJvm {
public:
    struct Options {
        std::vector<std::string> classPath;  // jars and folders; the host jar by default
        std::string backend = "recording";   // "recording" or "demo"
        bool checkJni = false;               // -Xcheck:jni: the VM checks every JNI call
    };

    // The host jar: $PICTORIA_HOST_JAR, else the one the build made.
    static std::string hostJar();

    // Starts the VM, hands it to the engine's JNI support, registers the game's native
    // methods on the host class and picks the backend. False with a reason on failure.
    static bool start(const Options& options, std::string* error);
    static bool isRunning();
    // Detaches the calling thread from the VM, for a thread that started it and now ends: one
    // that ends attached leaves the VM a thread it never sees finish.
    static void detachThisThread();

    // Everything the VM itself printed (its warnings; not the Java program's output),
    // kept since start.
    static std::string vmOutput();
};
