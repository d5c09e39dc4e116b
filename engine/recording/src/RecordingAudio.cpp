/*
 * Passes each call on to the wrapped backend, if there is one, and then logs it.
 */
#include "engine/recording/RecordingAudio.h"

#include <cstdio>
#include <utility>

namespace engine {

RecordingAudio::RecordingAudio(std::unique_ptr<AudioBackend> playThrough) : _playThrough(std::move(playThrough)) {}

int RecordingAudio::playEffect(const std::string& file, float volume) {
    // A wrapped backend's own id is returned and logged, so it stays valid for that backend;
    // without one, ids count up from 1. The volume is logged in short form: 0.5 as "0.5", 1.0 as
    // "1".
    const int id = _playThrough ? _playThrough->playEffect(file, volume) : _nextId++;
    char volumeText[32];
    std::snprintf(volumeText, sizeof volumeText, "%g", volume);
    _log.add({"play", {{"file", file}, {"volume", volumeText}, {"id", std::to_string(id)}}});
    return id;
}

void RecordingAudio::pauseAll() {
    if (_playThrough) _playThrough->pauseAll();
    _log.add({"pauseAll", {}});
}

void RecordingAudio::resumeAll() {
    if (_playThrough) _playThrough->resumeAll();
    _log.add({"resumeAll", {}});
}

void RecordingAudio::end() {
    if (_playThrough) _playThrough->end();
    _log.add({"end", {}});
}

}  // namespace engine
