/*
 * Draws one picture at whatever size the node has by cutting it into nine patches along the cap
 * insets. The factories end in createWithSpriteFrame, which gives an autoreleased sprite or null;
 * those that start from a file or a frame name then note that name on the sprite. The patches are
 * laid out afresh in each draw from the current content size, so a resize leaves no geometry to
 * rebuild.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/src/NineSlice.h"
#include "engine/drawing/src/Quad.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return nullptr;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // A rect without a positive width and height stands for the whole texture.
    const Rect part = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Vec2(), texture->getContentSize());
    // The part is in units and the frame wants pixels: at a content scale of 2, a part of 10 by 20
    // becomes 20 by 40.
    Scale9Sprite* sprite =
        createWithSpriteFrame(SpriteFrame::create(texture, Rect(part.origin * scale, part.size * scale)), capInsets);
    if (sprite != nullptr) sprite->_fileName = file;
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    Scale9Sprite* sprite =
        createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
    if (sprite != nullptr) sprite->_frameName = name;
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    // Until autorelease the sprite belongs to this function alone, so a failed init is deleted
    // directly.
    if (!sprite->initWithSpriteFrame(frame, capInsets)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame == nullptr || !Node::init()) return false;
    _frame = frame;
    _capInsets = capInsets;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A tinted picture leaves its children (a button's label) their own colours.
    setCascadeColorEnabled(false);
    setContentSize(frame->getRect().size);
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return _frame ? _frame->getOriginalSize() : Size(); }

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!_frame || _frame->getTexture() == nullptr) return;
    const Texture& texture = *_frame->getTexture();
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Rect frameRect = _frame->getRectInPixels();
    const Color4B color = Quad::displayedColor(*this);
    // Sheets store nine-slice pictures unturned and untrimmed; the frame's rectangle is the
    // picture. All nine patches go in one draw, sharing their corners.
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const auto& patch : NineSlice::layout(_frame->getRect().size, _capInsets, getContentSize())) {
        // Patch sources count in units from the picture's corner. At scale 2, a frame at pixel
        // (100, 40) and a patch at unit (5, 0) give pixel (110, 40).
        const Rect pixels(frameRect.origin + patch.source.origin * scale, patch.source.size * scale);
        Vertex corners[4];
        Quad::build(corners, world, patch.destination, Quad::texCoords(texture, pixels), color);
        uint16_t index[4];
        for (int k = 0; k < 4; ++k) {
            // A corner is shared only if place and texture coordinate both match, which brings
            // nine patches from 36 corners down to 16 when their edges agree exactly.
            auto same = std::find_if(vertices.begin(), vertices.end(), [&](const Vertex& v) {
                return v.position == corners[k].position && v.texCoord == corners[k].texCoord;
            });
            // With no match this is the current size, the very slot push_back fills next, so it
            // has to be taken before the push.
            index[k] = static_cast<uint16_t>(same - vertices.begin());
            if (same == vertices.end()) vertices.push_back(corners[k]);
        }
        // Two triangles that share the edge between corners 1 and 2.
        indices.insert(indices.end(), {index[0], index[1], index[2], index[2], index[1], index[3]});
    }
    if (!indices.empty()) {
        renderer.drawTriangles(&texture, vertices.data(), vertices.size(), indices.data(), indices.size(), _blend);
    }
}

}  // namespace engine
