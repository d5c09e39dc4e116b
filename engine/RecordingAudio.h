#pragma once

#include "engine/AudioBackend.h"
#include "engine/RecordingLog.h"

namespace engine {

// Silent audio that records every call: kind "play" (fields "file", "volume", "id"),
// "pauseAll", "resumeAll", "end".
class RecordingAudio : public AudioBackend {
public:
    int playEffect(const std::string& file, float volume) override;
    void pauseAll() override { _log.add({"pauseAll", {}}); }
    void resumeAll() override { _log.add({"resumeAll", {}}); }
    void end() override { _log.add({"end", {}}); }

    RecordingLog& log() { return _log; }

private:
    RecordingLog _log;
    int _nextId = 1;
};

}  // namespace engine
