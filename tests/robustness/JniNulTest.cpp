// A text holding a NUL byte crosses JNI whole both ways (Java strings may hold U+0000), with
// -Xcheck:jni on and no warning from the VM (HostTest checks that on tear-down).
#include <string>

#include "engine/jni/JniSupport.h"
#include "support/HostTest.h"

namespace {

using JniNul = testsupport::HostTest;

TEST_F(JniNul, AnEmbeddedNulRoundTrips) {
    const std::string probe = "com/pictoria/testhost/Probe";
    const std::string text("a\0b\xF0\x9F\x8C\xB8", 7);
    EXPECT_EQ(engine::JniSupport::callStaticIntMethod(probe, "length", text), 5);
    EXPECT_EQ(engine::JniSupport::callStaticStringMethod(probe, "echo", text), text);
}

}  // namespace
