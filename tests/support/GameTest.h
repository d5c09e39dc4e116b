#pragma once

#include "engine/recording/RecordingAudio.h"
#include "support/HostTest.h"
#include <filesystem>

namespace testsupport {

// A test of game code with the recording host: a fresh writable folder and settings store,
// the repository's resources as assets, a reset Director, silent recording audio, and fresh
// profile and catalogue singletons.
class GameTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the audio engine was asked to play, as "sounds/…" file names.
    std::vector<std::string> soundsPlayed() const;

    // This test's own folder under the system's temp folder, removed afterwards; the
    // writable folder is its "data/".
    std::filesystem::path folder;
    engine::RecordingAudio* audio = nullptr;  // owned by the audio engine
};

}  // namespace testsupport
