#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/drawing/SpriteFrame.h"
#include "engine/base/Value.h"

namespace engine {

// Sprite-sheet frames by name, fed by sheet property lists ("frames": name → "frame",
// "rotated", "offset", "sourceColorRect", "sourceSize"; "metadata": "textureFileName").
// Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Registers every frame of the sheet. The texture is `textureFile` when given, else the
    // sheet's "textureFileName" beside the plist. False when the sheet or texture is missing.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile = "");
    // The same from a dictionary already read; a frame of an existing name is replaced.
    void addSpriteFramesWithDictionary(const ValueMap& sheet, Texture* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return _loadedSheets.count(plist) > 0; }
    void removeSpriteFrames();

    // "{x,y}" and "{{x,y},{w,h}}" as sheets write them; zero when malformed.
    static Vec2 parsePoint(const std::string& text);
    static Size parseSize(const std::string& text);
    static Rect parseRect(const std::string& text);

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, bool> _loadedSheets;
};

}  // namespace engine
