#pragma once

#include <string>

namespace engine {

// What plays sounds. The file is a path as the game names it ("sounds/Kivo_ButtonClick.mp3").
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns an id for the sound, or -1 when it cannot be played.
    virtual int playEffect(const std::string& file, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Stops everything and lets go of the device; playing again reopens it.
    virtual void end() = 0;
};

}  // namespace engine
