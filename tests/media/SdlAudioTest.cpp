/*
 * Plays effects through SdlAudio with a sound card that does not exist and checks both the return
 * values and what reaches stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlAudio.h"

namespace {

// A machine without a sound device: ALSA asked for a card that is not there.
TEST(SdlAudioTest, WithNoSoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "hw:pictoria-no-such-card", 1);
    // Capturing starts before the audio object exists and stops after its block has destroyed it,
    // so messages from both ends count.
    testing::internal::CaptureStderr();
    {
        engine::SdlAudio audio([](const std::string& file) { return file; });
        EXPECT_EQ(audio.playEffect("sounds/click.mp3", 1), -1);
        EXPECT_EQ(audio.playEffect("sounds/click.mp3", 1), -1);
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    ::unsetenv("AUDIODEV");
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_NE(printed.find("plays silently"), std::string::npos) << printed;
    // Empty output would pass this too, so the check above matters.
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line: " << printed;
}

}  // namespace
