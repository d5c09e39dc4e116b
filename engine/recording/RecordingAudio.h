#pragma once

#include <memory>

#include "engine/media/AudioBackend.h"
#include "engine/recording/RecordingLog.h"

namespace engine {

// Audio that records every call: kind "play" (fields "file", "volume", "id"), "pauseAll",
// "resumeAll", "end". Silent on its own; given another backend it also plays through it.
class RecordingAudio : public AudioBackend {
public:
    explicit RecordingAudio(std::unique_ptr<AudioBackend> playThrough = nullptr);

    int playEffect(const std::string& file, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    RecordingLog& log() { return _log; }

private:
    std::unique_ptr<AudioBackend> _playThrough;
    RecordingLog _log;
    int _nextId = 1;
};

}  // namespace engine
