#pragma once

#include "engine/media/AudioBackend.h"

namespace engine {

// Audio that plays nothing: what sounds go to until a real backend is installed.
class SilentAudio : public AudioBackend {
public:
    int playEffect(const std::string& file, float volume) override;
    void pauseAll() override {}
    void resumeAll() override {}
    void end() override {}

private:
    int _nextId = 1;
};

}  // namespace engine
