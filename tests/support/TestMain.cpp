#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/EmbeddedJvm.h"

// The main of the suites that may start the Java VM. A process that started it ends straight
// after its tests, without the VM's exit path: there the VM frees its saved signal handlers
// while its -Xcheck:jni checker thread may still be reading them, and the process crashes
// after every test passed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!EmbeddedJvm::isRunning()) return result;
    std::fflush(nullptr);
    std::_Exit(result);
}
