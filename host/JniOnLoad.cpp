#include <jni.h>

// Called by the Java runtime when the Android application loads libpictoria.so.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }
