/*
 * Forwards each call to one shared backend, created silent on first use and replaced through
 * setBackend().
 */
#include "engine/media/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/media/src/SilentAudio.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    return backend;
}
}  // namespace

int Audio::playEffect(const std::string& file, float volume) {
    return current()->playEffect(file, std::clamp(volume, 0.0f, 1.0f));
}
void Audio::pauseAll() { current()->pauseAll(); }
void Audio::resumeAll() { current()->resumeAll(); }
void Audio::end() { current()->end(); }

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null restores silence, so current() stays non-null for the unchecked dereferences; the
    // previous backend is destroyed, ending references from backend().
    current() = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

AudioBackend& Audio::backend() { return *current(); }

}  // namespace engine
