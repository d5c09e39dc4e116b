#include "desktop/EmbeddedJvm.h"

#include <dlfcn.h>
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "desktop/HostAutomation.h"
#include "engine/jni/JniSupport.h"
#include "callbacks/NativeMethods.h"

namespace {

std::mutex gOutputMutex;
std::string gOutput;

// The VM's own messages (-Xcheck:jni warnings among them) come through here, so tests can
// see them; they are still shown on standard error.
jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buffer[2048];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length > 0) {
        std::lock_guard<std::mutex> lock(gOutputMutex);
        gOutput.append(buffer, std::min(static_cast<size_t>(length), sizeof buffer - 1));
    }
    return std::vfprintf(stream == stdout ? stderr : stream, format, args);
}

std::string joinClassPath(const std::vector<std::string>& entries) {
    std::string path;
    for (const std::string& entry : entries) {
        if (!path.empty()) path += ':';
        path += entry;
    }
    return path;
}

}  // namespace

std::string EmbeddedJvm::hostJar() {
    if (const char* jar = std::getenv("PICTORIA_HOST_JAR"); jar && *jar) return jar;
    return PICTORIA_HOST_JAR;
}

bool EmbeddedJvm::start(const Options& options, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (isRunning()) return fail("the Java VM is already running");

    std::vector<std::string> texts = {
        "-Djava.class.path=" + joinClassPath(options.classPath.empty() ? std::vector<std::string>{hostJar()}
                                                                       : options.classPath),
        // The game owns the process's signals (Ctrl-C ends it as usual).
        "-Xrs",
        "-Djava.awt.headless=true",
        "-Xmx256m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
    };
    if (options.checkJni) texts.push_back("-Xcheck:jni");
    std::vector<JavaVMOption> vmOptions;
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
    vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    // Loaded only when a host is wanted: linked in, the JVM's library alone would add 5 MB to
    // every run's resident memory, with no host or not.
    void* library = dlopen(PICTORIA_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return fail(std::string("the Java VM library did not load: ") + dlerror());
    using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (create == nullptr) return fail("the Java VM library has no JNI_CreateJavaVM");
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (create(&vm, &env, &args) != JNI_OK) return fail("the Java VM did not start");
    engine::JniSupport::setJavaVM(vm);

    // The natives are registered from here rather than loaded by the Java side, so the one
    // copy of the game already in this process answers them.
    if (!registerHostNativeMethods(engine::JniSupport::env(), engine::JniSupport::hostClassName()))
        return fail("the host class " + engine::JniSupport::hostClassName() + " lacks the native methods");
    if (!HostAutomation::useBackend(options.backend))
        return fail("the host has no backend \"" + options.backend + "\"");
    return true;
}

bool EmbeddedJvm::isRunning() { return engine::JniSupport::javaVM() != nullptr; }

void EmbeddedJvm::detachThisThread() {
    if (JavaVM* vm = engine::JniSupport::javaVM()) vm->DetachCurrentThread();
}

std::string EmbeddedJvm::vmOutput() {
    std::lock_guard<std::mutex> lock(gOutputMutex);
    return gOutput;
}
