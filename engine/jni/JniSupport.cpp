/*
 * Calls static Java methods from C++ through JNI. JniArgs collects values together with their
 * signature, findStaticMethod resolves class and method through a locked cache, and the invoke
 * methods of JniMethod make the call and clear a Java exception it leaves. Threads are attached to
 * the VM when they first need an environment. setJavaVM has to come first, because without a VM
 * env returns null and lookups give an empty method.
 */
#include "engine/jni/JniSupport.h"

#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "engine/base/Utf16.h"

namespace engine {

namespace {

JavaVM* gJavaVM = nullptr;

std::string& hostClass() {
    static std::string name = "com/pictoria/host/PictoriaHost";
    return name;
}

// Detaches a thread that env() attached when the thread ends, so the VM does not keep a
// dead thread's Java object.
struct AttachedThread {
    // Set only when env() did the attaching; a thread attached by other means keeps false and is
    // not detached here.
    bool attached = false;
    ~AttachedThread() {
        if (attached && gJavaVM) gJavaVM->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttachedThread;

// What the VM has answered so far: classes by name, methods by class, name and signature. A
// miss is an entry too, so a host that lacks a method costs one failed lookup, not one a call.
struct Lookups {
    std::mutex mutex;
    // Global references, or null for a class that was not found.
    std::unordered_map<std::string, jclass> classes;
    std::unordered_map<std::string, jmethodID> methods;
};

Lookups& lookups() {
    static Lookups kept;
    return kept;
}

}  // namespace

// Frees the local references now instead of when the thread returns to Java, which a long native
// loop does not do between calls.
JniArgs::~JniArgs() {
    for (jobject local : _locals) _env->DeleteLocalRef(local);
}

// Each add appends a value and its type code together: add(3) followed by add(true) gives two
// values and the types IZ.
void JniArgs::add(int value) {
    jvalue v;
    v.i = value;
    _values.push_back(v);
    _types += 'I';
}

void JniArgs::add(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    _values.push_back(v);
    _types += 'Z';
}

void JniArgs::add(float value) {
    jvalue v;
    v.f = value;
    _values.push_back(v);
    _types += 'F';
}

void JniArgs::add(double value) {
    jvalue v;
    v.d = value;
    _values.push_back(v);
    _types += 'D';
}

void JniArgs::add(std::string_view text) {
    jvalue v;
    v.l = JniSupport::newString(_env, text);
    if (v.l) _locals.push_back(v.l);
    // A failed conversion still adds a slot, holding null, so values and signature stay in step.
    _values.push_back(v);
    _types += "Ljava/lang/String;";
}

void JniArgs::add(const std::vector<std::string>& texts) {
    jvalue v;
    v.l = nullptr;
    if (jclass stringClass = JniSupport::findClass(_env, "java/lang/String")) {
        jobjectArray array = _env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
        if (!JniSupport::clearException(_env) && array) {
            for (size_t i = 0; i < texts.size(); ++i) {
                jstring text = JniSupport::newString(_env, texts[i]);
                _env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
                // Released on each round, so a long list does not hold one local reference per
                // text.
                if (text) _env->DeleteLocalRef(text);
            }
            _locals.push_back(array);
            v.l = array;
        }
    }
    _values.push_back(v);
    _types += "[Ljava/lang/String;";
}

void JniMethod::invokeVoid(const JniArgs& args) const {
    // Without a method the call does nothing; the other invokes then return false, 0 or an empty
    // string, as they also do after a Java exception.
    if (!_method) return;
    _env->CallStaticVoidMethodA(_class, _method, args.values());
    JniSupport::clearException(_env);
}

bool JniMethod::invokeBoolean(const JniArgs& args) const {
    if (!_method) return false;
    const jboolean result = _env->CallStaticBooleanMethodA(_class, _method, args.values());
    if (JniSupport::clearException(_env)) return false;
    return result != JNI_FALSE;
}

int JniMethod::invokeInt(const JniArgs& args) const {
    if (!_method) return 0;
    const jint result = _env->CallStaticIntMethodA(_class, _method, args.values());
    if (JniSupport::clearException(_env)) return 0;
    return result;
}

std::string JniMethod::invokeString(const JniArgs& args) const {
    if (!_method) return {};
    auto result = static_cast<jstring>(_env->CallStaticObjectMethodA(_class, _method, args.values()));
    if (JniSupport::clearException(_env)) return {};
    std::string text = JniSupport::toUtf8(_env, result);
    if (result) _env->DeleteLocalRef(result);
    return text;
}

void JniSupport::setJavaVM(JavaVM* vm) {
    if (vm == gJavaVM) return;
    // Another VM's references mean nothing to this one (and the old VM may be gone).
    Lookups& kept = lookups();
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.classes.clear();
    kept.methods.clear();
    gJavaVM = vm;
}

JavaVM* JniSupport::javaVM() { return gJavaVM; }

// An environment belongs to one thread, so it is fetched for the calling thread each time and must
// not be passed to another.
JNIEnv* JniSupport::env() {
    if (!gJavaVM) return nullptr;
    void* env = nullptr;
    const jint status = gJavaVM->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    if (gJavaVM->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    // Marked only after a successful attach, so the detach at thread end has a matching attach.
    tAttachedThread.attached = true;
    return static_cast<JNIEnv*>(env);
}

void JniSupport::setHostClassName(std::string className) { hostClass() = std::move(className); }

const std::string& JniSupport::hostClassName() { return hostClass(); }

// Keeps a global reference, because a local one is valid only on this thread and until its native
// call returns.
jclass JniSupport::findClass(JNIEnv* env, const std::string& className) {
    Lookups& kept = lookups();
    std::lock_guard<std::mutex> lock(kept.mutex);
    auto found = kept.classes.find(className);
    if (found != kept.classes.end()) return found->second;
    jclass global = nullptr;
    if (jclass local = env->FindClass(className.c_str())) {
        global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    } else {
        // A failed FindClass leaves an exception pending, which has to go before further JNI
        // calls.
        env->ExceptionClear();
    }
    kept.classes.emplace(className, global);
    return global;
}

JniMethod JniSupport::findStaticMethod(const std::string& className, const char* name, const char* signature) {
    JNIEnv* e = env();
    if (!e) return {};
    // Done before taking the lock, since findClass locks the same mutex and it is not recursive.
    jclass owner = findClass(e, className);
    if (!owner) return {};
    Lookups& kept = lookups();
    std::lock_guard<std::mutex> lock(kept.mutex);
    // The signature is part of the key to keep overloads apart: class a/B, name go and signature
    // (I)V give a/B.go(I)V.
    const std::string key = className + '.' + name + signature;
    auto found = kept.methods.find(key);
    if (found == kept.methods.end()) {
        jmethodID method = e->GetStaticMethodID(owner, name, signature);
        if (!method) e->ExceptionClear();
        found = kept.methods.emplace(key, method).first;
    }
    if (!found->second) return {};
    return JniMethod(e, owner, found->second);
}

JniMethod JniSupport::findLogged(const std::string& className, const char* name, const std::string& signature) {
    JniMethod method = findStaticMethod(className, name, signature.c_str());
    if (!method) {
        std::fprintf(stderr, "jni: no static method %s.%s%s\n", className.c_str(), name, signature.c_str());
    }
    return method;
}

bool JniSupport::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which differs from the standard
// form for zero and for characters above U+FFFF. The length counts 16-bit units, so U+1F600 counts
// as two.
jstring JniSupport::newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (clearException(env)) return nullptr;
    return text;
}

std::string JniSupport::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to hand back to the VM afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    if (clearException(env)) return {};
    return utf16ToUtf8(utf16);
}

}  // namespace engine
