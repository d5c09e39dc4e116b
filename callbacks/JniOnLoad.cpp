#include <jni.h>

#include "engine/jni/JniSupport.h"

// Called by the Java runtime when the Android application loads libpictoria.so: the game's
// calls to the host go through this VM. The native methods are found by their exported
// JNI names.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniSupport::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
