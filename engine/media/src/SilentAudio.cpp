/*
 * Gives each silent sound the next id, starting from 1.
 */
#include "engine/media/src/SilentAudio.h"

namespace engine {

int SilentAudio::playEffect(const std::string&, float) { return _nextId++; }

}  // namespace engine
