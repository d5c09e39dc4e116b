#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RecordingHost.h"

namespace testsupport {

// A test that talks to the recording Java host: the host starts clean, and a test whose
// JNI use made the VM print a warning fails.
class HostTest : public testing::Test {
protected:
    void SetUp() override { RecordingHost::reset(); }
    void TearDown() override { EXPECT_THAT(RecordingHost::vmWarnings(), testing::IsEmpty()); }
};

}  // namespace testsupport
