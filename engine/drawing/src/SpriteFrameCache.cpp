/*
 * Reads sprite sheets from plist files and keeps their frames by name. addSpriteFramesWithFile()
 * finds the sheet and its texture, then addSpriteFramesWithDictionary() turns the entries into
 * frames that all point into that one texture. An entry that is not a map or has no frame
 * rectangle is skipped, and the rest still load.
 */
#include "engine/drawing/SpriteFrameCache.h"

#include <cstdio>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/drawing/TextureCache.h"

namespace engine {

namespace {

const Value* member(const ValueMap& map, const char* key) {
    // The result points into the map, so it must not outlive the map or the entry.
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can be appended: "ui/icons.plist" gives "ui/", and a
    // bare name gives an empty folder.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

Vec2 SpriteFrameCache::parsePoint(const std::string& text) {
    float x = 0, y = 0;
    // Blanks in the format match any amount of white space, even none, so "{3,-4}" and "{ 3, -4 }"
    // both give (3, -4). If either number is missing the result is a zero point, not half of one.
    if (std::sscanf(text.c_str(), " { %f , %f }", &x, &y) != 2) return Vec2();
    return Vec2(x, y);
}

Size SpriteFrameCache::parseSize(const std::string& text) {
    const Vec2 p = parsePoint(text);
    return Size(p.x, p.y);
}

Rect SpriteFrameCache::parseRect(const std::string& text) {
    float x = 0, y = 0, w = 0, h = 0;
    // As in parsePoint(), a partly readable text gives the default value, here an empty rectangle.
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return Rect();
    return Rect(x, y, w, h);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    if (path.empty()) return false;
    Value sheet;
    if (Plist::readFile(path, sheet) != Plist::ReadResult::Ok || sheet.getType() != Value::Type::Map) return false;
    std::string texture = textureFile;
    // Without a given texture the sheet names its own, relative to the plist: "ui/icons.plist"
    // naming "icons.png" gives "ui/icons.png". The folder comes from the name as passed in, not
    // from the resolved path, because the texture cache resolves names itself.
    if (texture.empty()) {
        if (const Value* metadata = member(sheet.asValueMap(), "metadata"); metadata && metadata->getType() == Value::Type::Map) {
            if (const Value* name = member(metadata->asValueMap(), "textureFileName")) texture = folderOf(plist) + name->asString();
        }
    }
    // A sheet is loaded at start and held; its pixels are needed only once it is drawn.
    Texture* loaded = texture.empty() ? nullptr : TextureCache::getInstance()->addImageDecodedWhenUsed(texture);
    // Frames are added only once the texture is known, so a failed load leaves the existing ones
    // untouched.
    if (loaded == nullptr) return false;
    addSpriteFramesWithDictionary(sheet.asValueMap(), loaded);
    _loadedSheets[plist] = true;
    return true;
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture* texture) {
    const Value* frames = member(sheet, "frames");
    if (frames == nullptr || frames->getType() != Value::Type::Map || texture == nullptr) return;
    for (const auto& [name, entry] : frames->asValueMap()) {
        if (entry.getType() != Value::Type::Map) continue;
        const ValueMap& fields = entry.asValueMap();
        const Value* frame = member(fields, "frame");
        if (frame == nullptr) continue;
        const Rect rect = parseRect(frame->asString());
        const Value* rotated = member(fields, "rotated");
        const Value* offset = member(fields, "offset");
        const Value* sourceSize = member(fields, "sourceSize");
        Size original = sourceSize ? parseSize(sourceSize->asString()) : rect.size;
        // Unreadable size text parses as zero, so this also covers a malformed sourceSize.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        addSpriteFrame(SpriteFrame::create(texture, rect, rotated && rotated->asBool(),
                                           offset ? parsePoint(offset->asString()) : Vec2(), original),
                       name);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Names are shared by all sheets: a later frame replaces an earlier one of the same name.
    if (frame != nullptr) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    // The caller gets no reference of its own and must retain the frame to keep it past a
    // replacement or removeSpriteFrames().
    return found == _frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedSheets.clear();
}

}  // namespace engine
