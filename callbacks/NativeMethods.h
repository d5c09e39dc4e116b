#pragma once

#include <jni.h>

#include <string>

// Registers the game's native methods on the host helper class (JNI name, e.g.
// "com/pictoria/host/PictoriaHost"). An Android host finds the same functions by their
// exported JNI names instead. False when the class is missing or lacks one of them.
bool registerHostNativeMethods(JNIEnv* env, const std::string& className);
