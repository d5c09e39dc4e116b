/*
 * Reaches the host's callback queue through static Java methods looked up by name and signature on
 * each call.
 */
#include "callbacks/HostQueue.h"

#include <limits>

#include "engine/jni/JniSupport.h"

using engine::JniSupport;

void HostQueue::pump(float dt) {
    JniSupport::findStaticMethod(JniSupport::hostClassName(), "pump", "(D)V").callVoid(static_cast<double>(dt));
}

double HostQueue::secondsUntilDue() {
    if (JniSupport::javaVM() == nullptr) return std::numeric_limits<double>::infinity();
    const int millis =
        JniSupport::findStaticMethod(JniSupport::hostClassName(), "millisUntilNextCallback", "()I").callInt();
    // A negative answer means nothing is waiting. Dividing by 1000.0 keeps the fraction, so 250
    // becomes 0.25.
    return millis < 0 ? std::numeric_limits<double>::infinity() : millis / 1000.0;
}

int HostQueue::pending() {
    return JniSupport::findStaticMethod(JniSupport::hostClassName(), "pendingCallbacks", "()I").callInt();
}
