/*
 * Logs each effect under an id counting up from 1, and returns that id.
 */
#include "engine/RecordingAudio.h"

#include <cstdio>

namespace engine {

int RecordingAudio::playEffect(const std::string& file, float volume) {
    const int id = _nextId++;
    char volumeText[32];
    // %g drops trailing zeros: 0.50 becomes "0.5".
    std::snprintf(volumeText, sizeof volumeText, "%g", volume);
    _log.add({"play", {{"file", file}, {"volume", volumeText}, {"id", std::to_string(id)}}});
    return id;
}

}  // namespace engine
