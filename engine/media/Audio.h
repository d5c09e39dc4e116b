#pragma once

#include <memory>
#include <string>

#include "engine/media/AudioBackend.h"

namespace engine {

// The audio engine. Until a backend is installed, they play nowhere.
class Audio {
public:
    // Plays a sound file once at a volume from 0 to 1 (default 1). Returns the sound's id,
    // -1 when it cannot be played.
    static int playEffect(const std::string& file, float volume = 1.0f);
    static void pauseAll();
    static void resumeAll();
    static void end();

    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
};

}  // namespace engine
