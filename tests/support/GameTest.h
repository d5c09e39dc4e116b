#pragma once

#include <filesystem>
#include <memory>

#include "engine/recording/RecordingAudio.h"
#include "screen/ScreenState.h"
#include "support/HostTest.h"

namespace testsupport {

// A test of game code with the recording host: a fresh writable folder and settings store,
// the repository's resources as assets, a reset Director, silent recording audio, fresh
// profile and catalogue singletons, and a fresh screen state of class 3, not tall, in use.
class GameTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh screen state of that shape, in use from now on, as a launch hands it over.
    void useScreenShape(SCREENTYPE screenClass, bool tallScreen = false);

    // What the audio engine was asked to play, as "sounds/…" file names.
    std::vector<std::string> soundsPlayed() const;

    // This test's own folder under the system's temp folder, removed afterwards; the
    // writable folder is its "data/".
    std::filesystem::path folder;
    engine::RecordingAudio* audio = nullptr;  // owned by the audio engine

private:
    std::unique_ptr<ScreenState> _screen;
};

}  // namespace testsupport
