#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Arguments of one Java call, converted for JNI. Texts become new Java strings (real UTF-8
// through UTF-16, so emoji survive) that are deleted with the object; the JNI signature of
// the arguments is built as they are added.
class JniArgs {
public:
    explicit JniArgs(JNIEnv* env) : _env(env) {}
    ~JniArgs();
    JniArgs(const JniArgs&) = delete;
    JniArgs& operator=(const JniArgs&) = delete;

    void add(int value);
    void add(bool value);
    void add(float value);
    void add(double value);
    void add(std::string_view text);
    void add(const char* text) { add(std::string_view(text ? text : "")); }
    void add(const std::string& text) { add(std::string_view(text)); }
    void add(const std::vector<std::string>& texts);  // a Java String[]

    const jvalue* values() const { return _values.data(); }
    // "(" + the argument types + ")", ready for the result type.
    std::string signaturePrefix() const { return "(" + _types + ")"; }

private:
    JNIEnv* _env;
    std::vector<jvalue> _values;
    std::vector<jobject> _locals;
    std::string _types;
};

// A static Java method found by class, name and signature, for the calling thread. The class
// is a global reference kept by JniSupport's lookups, so a JniMethod is a plain value. Empty
// (false) when the lookup failed; calling an empty method does nothing and yields the type's
// zero value. Every call clears a Java exception the method threw.
class JniMethod {
public:
    JniMethod() = default;
    JniMethod(JNIEnv* env, jclass owner, jmethodID method) : _env(env), _class(owner), _method(method) {}

    explicit operator bool() const { return _method != nullptr; }
    JNIEnv* env() const { return _env; }

    void invokeVoid(const JniArgs& args) const;
    bool invokeBoolean(const JniArgs& args) const;
    int invokeInt(const JniArgs& args) const;
    std::string invokeString(const JniArgs& args) const;

    template <typename... Args>
    void callVoid(const Args&... args) const {
        if (!_method) return;
        JniArgs converted(_env);
        (converted.add(args), ...);
        invokeVoid(converted);
    }
    template <typename... Args>
    bool callBoolean(const Args&... args) const {
        if (!_method) return false;
        JniArgs converted(_env);
        (converted.add(args), ...);
        return invokeBoolean(converted);
    }
    template <typename... Args>
    int callInt(const Args&... args) const {
        if (!_method) return 0;
        JniArgs converted(_env);
        (converted.add(args), ...);
        return invokeInt(converted);
    }
    template <typename... Args>
    std::string callString(const Args&... args) const {
        if (!_method) return {};
        JniArgs converted(_env);
        (converted.add(args), ...);
        return invokeString(converted);
    }

private:
    JNIEnv* _env = nullptr;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
};

// The process's Java VM and the helpers every JNI call of the game goes through. Without
// a VM every lookup fails quietly, so the game runs (and its tests pass) with no host.
class JniSupport {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();

    // The calling thread's JNI environment, attaching the thread on first use (it is
    // detached again when the thread ends). Null when there is no VM.
    static JNIEnv* env();

    // The host helper class, in JNI form ("com/pictoria/host/PictoriaHost" by default).
    // A setting, so that a test can talk to a host that lacks some methods.
    static void setHostClassName(std::string className);
    static const std::string& hostClassName();

    // Looks a static method up; a missing class or method clears the Java error and gives
    // an empty JniMethod. Each class and method is looked up once per VM and kept (the class
    // as a global reference, which also keeps its method ids valid); a miss is kept too.
    static JniMethod findStaticMethod(const std::string& className, const char* name, const char* signature);
    // The class as a global reference, looked up once per VM; null when it does not exist.
    static jclass findClass(JNIEnv* env, const std::string& className);

    // Generic static calls: the signature comes from the argument types (text
    // "Ljava/lang/String;", int "I", bool "Z", float "F", double "D", a vector of texts
    // "[Ljava/lang/String;") and the result type.
    // A failed lookup is written to the log and the call does nothing.
    template <typename... Args>
    static void callStaticVoidMethod(const std::string& className, const char* name, const Args&... args) {
        if (JNIEnv* e = env()) {
            JniArgs converted(e);
            (converted.add(args), ...);
            findLogged(className, name, converted.signaturePrefix() + "V").invokeVoid(converted);
        }
    }
    template <typename... Args>
    static bool callStaticBooleanMethod(const std::string& className, const char* name, const Args&... args) {
        JNIEnv* e = env();
        if (!e) return false;
        JniArgs converted(e);
        (converted.add(args), ...);
        return findLogged(className, name, converted.signaturePrefix() + "Z").invokeBoolean(converted);
    }
    template <typename... Args>
    static int callStaticIntMethod(const std::string& className, const char* name, const Args&... args) {
        JNIEnv* e = env();
        if (!e) return 0;
        JniArgs converted(e);
        (converted.add(args), ...);
        return findLogged(className, name, converted.signaturePrefix() + "I").invokeInt(converted);
    }
    template <typename... Args>
    static std::string callStaticStringMethod(const std::string& className, const char* name, const Args&... args) {
        JNIEnv* e = env();
        if (!e) return {};
        JniArgs converted(e);
        (converted.add(args), ...);
        return findLogged(className, name, converted.signaturePrefix() + "Ljava/lang/String;")
            .invokeString(converted);
    }

    // Clears a pending Java exception, printing its stack trace to standard error. True
    // when there was one.
    static bool clearException(JNIEnv* env);

    // A new local Java string holding the UTF-8 text; null only when Java is out of memory.
    static jstring newString(JNIEnv* env, std::string_view utf8);
    // The Java string as UTF-8; a null string gives "".
    static std::string toUtf8(JNIEnv* env, jstring text);

private:
    static JniMethod findLogged(const std::string& className, const char* name, const std::string& signature);
};

// A Java string received by a native method, as UTF-8 for as long as the object lives.
class JniUtf8 {
public:
    JniUtf8(JNIEnv* env, jstring text) : _text(JniSupport::toUtf8(env, text)) {}
    const char* c_str() const { return _text.c_str(); }
    const std::string& str() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine
