/*
 * Exercises the JNI layer against a small Java class, Probe, which echoes texts, remembers
 * arguments, counts calls and throws on demand. The tests cover text conversion in both
 * directions, signatures built from C++ argument types, failed lookups, Java exceptions, and the
 * lifetime of references and thread attachments. The wrapper has to leave the JNI environment
 * usable after each failure, so several tests end with a normal call or a check for a pending
 * exception.
 */
#include "engine/jni/JniSupport.h"

#include <thread>

#include "support/HostTest.h"

namespace {

using engine::JniSupport;
using testsupport::HostTest;

// The name is written with slashes, the form JNI's FindClass takes.
const std::string kProbe = "com/pictoria/testhost/Probe";

using JniSupportTest = HostTest;

TEST_F(JniSupportTest, TextsCrossAsRealUtf8BothWays) {
    const std::string name = "Zoë 🌸 Núñez 👍🏽";
    EXPECT_EQ(JniSupport::callStaticStringMethod(kProbe, "echo", name), name);
    // Java sees UTF-16: the blossom is one surrogate pair, not a mangled modified-UTF-8 pair.
    EXPECT_EQ(JniSupport::callStaticIntMethod(kProbe, "length", "a🌸"), 3);
    // Index 1 is the first half of the pair; Java joins D83C and DF38 to 1F338 only if both halves
    // arrived intact.
    EXPECT_EQ(JniSupport::callStaticIntMethod(kProbe, "codePointAt", "a🌸", 1), 0x1F338);
}

// One direction each: half a surrogate pair coming from Java, and a four-byte sequence cut after
// two bytes going to it. Each broken piece becomes a single U+FFFD and the text around it
// survives.
TEST_F(JniSupportTest, BrokenTextOnEitherSideArrivesWithReplacementCharacters) {
    EXPECT_EQ(JniSupport::callStaticStringMethod(kProbe, "loneSurrogate"), "a\uFFFDb");
    EXPECT_EQ(JniSupport::callStaticStringMethod(kProbe, "echo", "a\xF0\x9F"), "a\uFFFD");
}

TEST_F(JniSupportTest, GenericCallBuildsTheSignatureFromTheArguments) {
    // Text, int and bool must give (Ljava/lang/String;IZ)V; any other signature would not find the
    // method and nothing would be remembered.
    JniSupport::callStaticVoidMethod(kProbe, "remember", "coins", 25, true);
    EXPECT_EQ(JniSupport::callStaticStringMethod(kProbe, "last"), "coins|25|true");
}

TEST_F(JniSupportTest, MissingClassOrMethodIsANoOpWithZeroResults) {
    const int before = JniSupport::callStaticIntMethod(kProbe, "calls");
    // The method exists, but a single text gives another signature, so the lookup fails just as
    // for an absent name. The call count at the end proves that nothing ran.
    JniSupport::callStaticVoidMethod(kProbe, "remember", "wrong argument types");
    JniSupport::callStaticVoidMethod("com/pictoria/testhost/Absent", "remember", "x", 1, true);
    EXPECT_FALSE(JniSupport::callStaticBooleanMethod(kProbe, "absent"));
    EXPECT_EQ(JniSupport::callStaticIntMethod(kProbe, "absent"), 0);
    EXPECT_EQ(JniSupport::callStaticStringMethod(kProbe, "absent"), "");
    EXPECT_FALSE(JniSupport::findStaticMethod(kProbe, "echo", "(I)V"));
    EXPECT_FALSE(JniSupport::env()->ExceptionCheck());
    EXPECT_EQ(JniSupport::callStaticIntMethod(kProbe, "calls"), before);
}

// JNI allows very few calls while an exception is pending, so it has to be cleared before control
// returns. The result of a method that threw is the default, here false.
TEST_F(JniSupportTest, AJavaExceptionIsClearedAndTheNextCallWorks) {
    JniSupport::callStaticVoidMethod(kProbe, "fail");
    EXPECT_FALSE(JniSupport::env()->ExceptionCheck());
    EXPECT_FALSE(JniSupport::callStaticBooleanMethod(kProbe, "failWithResult"));
    EXPECT_EQ(JniSupport::callStaticStringMethod(kProbe, "echo", "after"), "after");
}

TEST_F(JniSupportTest, ManyCallsLeaveNoLocalReferencesBehind) {
    // -Xcheck:jni warns (and the fixture fails) once a frame holds more than 32 local
    // references, so a leak of one reference per call shows up here.
    for (int i = 0; i < 200; ++i) {
        // The four lines take different routes: mixed arguments, a text result, a bare lookup and
        // a text array. A leak of one reference in any of them would pass 32 in the 33rd round.
        JniSupport::callStaticVoidMethod(kProbe, "remember", "x", i, false);
        ASSERT_EQ(JniSupport::callStaticStringMethod(kProbe, "echo", "y"), "y");
        ASSERT_TRUE(JniSupport::findStaticMethod(kProbe, "calls", "()I"));
        ASSERT_EQ(JniSupport::callStaticIntMethod(kProbe, "count", std::vector<std::string>{"a", "b"}), 2);
    }
}

TEST_F(JniSupportTest, AMethodIsLookedUpOnceAndOutlivesTheLocalFrameItWasFoundIn) {
    JNIEnv* env = JniSupport::env();
    ASSERT_EQ(env->PushLocalFrame(8), 0);
    const engine::JniMethod found = JniSupport::findStaticMethod(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;");
    // Popping the frame frees the local references made since the push, as returning from a native
    // method would.
    env->PopLocalFrame(nullptr);
    // A class held as a local reference would be gone here (and -Xcheck:jni would say so).
    EXPECT_EQ(found.callString("kept"), "kept");
    EXPECT_EQ(env->GetObjectRefType(JniSupport::findClass(env, kProbe)), JNIGlobalRefType);
    // Equal handles show that the class was cached; a new global reference for each lookup would
    // differ.
    EXPECT_EQ(JniSupport::findClass(env, kProbe), JniSupport::findClass(env, kProbe));
}

// A JNIEnv belongs to one thread, so the worker cannot borrow the main thread's. The join makes it
// sound to read the result afterwards.
TEST_F(JniSupportTest, AnotherThreadIsAttachedOnFirstUse) {
    std::string echoed;
    std::thread worker([&echoed] { echoed = JniSupport::callStaticStringMethod(kProbe, "echo", "from a worker"); });
    worker.join();
    EXPECT_EQ(echoed, "from a worker");
}

}  // namespace
