/*
 * Reads the profile's sound switch afresh on each call, before any path is built.
 */
#include "screen/Sounds.h"

#include <string>

#include "engine/media/Audio.h"
#include "profile/GameHelper.h"

void Sounds::play(const char* name) {
    if (!GameHelper::sharedGame()->isSoundEnabled()) return;
    engine::Audio::playEffect(std::string("sounds/") + name + ".mp3", 1.0f);
}
