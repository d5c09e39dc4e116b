// A sprite-sheet plist, turned into frames over a small texture.
#include <string>

#include "engine/media/Image.h"
#include "engine/storage/Plist.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/Texture.h"

// Parses the bytes as a plist and, when its root is a map, adds its frames over one 64 by 64
// texture, made on first use and retained to outlive the run; emptying the shared cache keeps
// frames from reaching the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Value sheet;
    if (!engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), sheet)) return 0;
    if (sheet.getType() != engine::Value::Type::Map) return 0;
    static engine::Texture* texture = [] {
        engine::Texture* created = engine::Texture::create(engine::Image(64, 64));
        created->retain();
        return created;
    }();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithDictionary(sheet.asValueMap(), texture);
    cache->removeSpriteFrames();
    return 0;
}
