#include "callbacks/HostQueue.h"

#include "engine/jni/JniSupport.h"

using engine::JniSupport;

void HostQueue::pump(float dt) {
    JniSupport::findStaticMethod(JniSupport::hostClassName(), "pump", "(D)V").callVoid(static_cast<double>(dt));
}

int HostQueue::pending() {
    return JniSupport::findStaticMethod(JniSupport::hostClassName(), "pendingCallbacks", "()I").callInt();
}
