// A particle plist, run for a second of emission.
#include <string>

#include "engine/base/src/AutoreleasePool.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/storage/Plist.h"
#include "fuzz/FuzzGame.h"

// Parses the bytes as a plist and, when its root is a map, builds a particle system and steps it
// 60 times with a fixed seed, so an input replays alike; clearing the pool keeps autoreleased
// objects from piling up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::prepare();
    engine::Value dictionary;
    if (!engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), dictionary)) return 0;
    if (dictionary.getType() != engine::Value::Type::Map) return 0;
    if (engine::ParticleSystem* system = engine::ParticleSystem::createWithDictionary(dictionary.asValueMap(), "")) {
        system->seed(1);
        for (int frame = 0; frame < 60; ++frame) system->update(1.0f / 60);
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
