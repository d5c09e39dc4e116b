/*
 * Forwards each operation to a static method of the Java host class through JniSupport and hands
 * back its result. Nothing is stored on this side: the backend, the answers and the recorded calls
 * belong to the host. The VM must have been started before these are used, which is why the hooks
 * test EmbeddedJvm::isRunning() first.
 */
#include "desktop/HostAutomation.h"

#include "engine/jni/JniSupport.h"

using engine::JniSupport;

bool HostAutomation::useBackend(const std::string& name) {
    return JniSupport::callStaticBooleanMethod(JniSupport::hostClassName(), "useBackend", name);
}

// The number crosses as text, so 720 arrives as "720" and the Java method must take a string.
bool HostAutomation::useScreenWidth(int pixels) {
    return JniSupport::callStaticBooleanMethod(JniSupport::hostClassName(), "useScreenWidth", std::to_string(pixels));
}

bool HostAutomation::callNative(const std::string& method, const std::vector<std::string>& args) {
    return JniSupport::callStaticBooleanMethod(JniSupport::hostClassName(), "invokeNative", method, args);
}

bool HostAutomation::answer(const std::string& method, const std::string& value) {
    return JniSupport::callStaticBooleanMethod(JniSupport::hostClassName(), "answer", method, value);
}

std::string HostAutomation::takeCalls() {
    return JniSupport::callStaticStringMethod(JniSupport::hostClassName(), "takeCalls");
}

std::string HostAutomation::allCalls() {
    return JniSupport::callStaticStringMethod(JniSupport::hostClassName(), "allCalls");
}

void HostAutomation::reset() { JniSupport::callStaticVoidMethod(JniSupport::hostClassName(), "reset"); }

void HostAutomation::echoCalls(bool on) { JniSupport::callStaticVoidMethod(JniSupport::hostClassName(), "echoCalls", on); }

std::string HostAutomation::demoGraphBase() {
    return JniSupport::callStaticStringMethod(JniSupport::hostClassName(), "demoGraphBase");
}
