#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/media/AudioBackend.h"

namespace engine {

// Sound effects through SDL2_mixer. Decoded sounds are kept by path; the device opens on the
// first sound. `resolve` turns a game file name into a full path ("" when missing).
class SdlAudio : public AudioBackend {
public:
    explicit SdlAudio(std::function<std::string(const std::string&)> resolve);
    ~SdlAudio() override;

    int playEffect(const std::string& file, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

private:
    bool open();
    // Says once that there is no sound and stays silent from then on; false.
    bool fail();
    std::function<std::string(const std::string&)> _resolve;
    std::map<std::string, void*> _chunks;
    bool _open = false;
    bool _failed = false;
};

}  // namespace engine
