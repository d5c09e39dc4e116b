/*
 * Describes one picture inside a texture. Its measures are stored in pixels, and the layout
 * getters divide them by the content scale at the time of the call, so a later change of scale is
 * picked up.
 */
#include "engine/drawing/SpriteFrame.h"

#include "engine/nodes/Director.h"

namespace engine {

namespace {
float contentScale() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Keeps the getters from dividing by zero.
    return scale > 0 ? scale : 1;
}
}  // namespace

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                                 const Size& originalSizeInPixels) {
    auto* frame = new SpriteFrame(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPixels) {
    return create(texture, rectInPixels, false, Vec2(), rectInPixels.size);
}

Rect SpriteFrame::getRect() const {
    const float scale = contentScale();
    return Rect(_rect.origin / scale, _rect.size / scale);
}

Vec2 SpriteFrame::getOffset() const { return _offset / contentScale(); }

Size SpriteFrame::getOriginalSize() const { return _originalSize / contentScale(); }

Rect SpriteFrame::getTextureRectInPixels() const {
    // _rect has the size of the upright picture: one of 30 by 50 that is stored turned covers 50
    // by 30 pixels of the texture.
    if (!_rotated) return _rect;
    return Rect(_rect.origin, Size(_rect.size.height, _rect.size.width));
}

}  // namespace engine
