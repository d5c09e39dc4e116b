#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/FileUtils.h"
#include "engine/storage/StoredFiles.h"
#include "support/RecordingHost.h"

namespace testsupport {

// A test that talks to the recording Java host: the host starts clean, and a test whose
// JNI use made the VM print a warning fails. Every write goes through and no earlier test's
// unwritten files or troubles are left, as in a new process.
class HostTest : public testing::Test {
protected:
    void SetUp() override {
        RecordingHost::reset();
        forgetStoredFiles();
    }
    void TearDown() override {
        forgetStoredFiles();
        EXPECT_THAT(RecordingHost::vmWarnings(), testing::IsEmpty());
    }

private:
    static void forgetStoredFiles() {
        engine::FileUtils::setWriteProbe({});
        engine::StoredFiles::setListener({});
        engine::StoredFiles::forget();
    }
};

}  // namespace testsupport
