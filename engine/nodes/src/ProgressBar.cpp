/*
 * Shows part of a sprite's picture according to a percentage. The sprite is not added as a child:
 * the bar borrows its texture, colour, flips and blend function and draws the visible portion
 * itself. getVisibleFraction works out that portion in units of 0 to 1, and draw applies it both
 * to the bar's size and to the texture rectangle.
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/drawing/src/Quad.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

ProgressBar* ProgressBar::create(Sprite* sprite) {
    if (sprite == nullptr) return nullptr;
    auto* bar = Creator::create<ProgressBar>();
    if (!bar) return nullptr;
    bar->_sprite = sprite;
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Copied once; a later change of the sprite's size does not reach the bar.
    bar->setContentSize(sprite->getContentSize());
    return bar;
}

void ProgressBar::setPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
    RedrawFlag::mark();
}

// With percentage 25, change rate (1, 0) and midpoint (0, 0.5), x spans -0.125 to 0.125 and is
// pushed to 0 to 0.25, while y stays 0 to 1. A midpoint x of 1 gives 0.75 to 1, and 0.5 grows from
// the centre.
Rect ProgressBar::getVisibleFraction() const {
    const float alpha = _percentage / 100.0f;
    // Half the filled extent on each axis: all of it where the bar does not grow.
    const Vec2 half((1 - _changeRate.x + alpha * _changeRate.x) / 2, (1 - _changeRate.y + alpha * _changeRate.y) / 2);
    Vec2 low = _midpoint - half;
    Vec2 high = _midpoint + half;
    // Shifts the span back inside without shortening it, so a midpoint at the edge still shows the
    // full percentage.
    auto pushInside = [](float& from, float& to) {
        if (from < 0) {
            to -= from;
            from = 0;
        }
        if (to > 1) {
            from -= to - 1;
            to = 1;
        }
        from = std::max(from, 0.0f);
    };
    pushInside(low.x, high.x);
    pushInside(low.y, high.y);
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& world) {
    Texture* texture = _sprite ? _sprite->getTexture() : nullptr;
    if (texture == nullptr || _percentage <= 0) return;
    const Rect part = getVisibleFraction();
    const Size size = getContentSize();
    const Rect local(part.origin.x * size.width, part.origin.y * size.height, part.size.width * size.width,
                     part.size.height * size.height);
    // The matching part of the sprite's texture rectangle (rows of the texture run down).
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Rect rect = _sprite->getTextureRect();
    // Flips the vertical share: the bottom quarter of a 40-high rectangle starts at (1 - 0.25) *
    // 40 = 30. The scale turns design units into pixels.
    const Rect pixels((rect.origin.x + part.origin.x * rect.size.width) * scale,
                      (rect.origin.y + (1 - part.getMaxY()) * rect.size.height) * scale,
                      part.size.width * rect.size.width * scale, part.size.height * rect.size.height * scale);
    const Color3B own = getDisplayedColor();
    const Color3B tint = _sprite->getColor();
    // The tint combines bar and sprite, but the opacity is the bar's alone.
    const Color4B color(static_cast<uint8_t>(own.r * tint.r / 255), static_cast<uint8_t>(own.g * tint.g / 255),
                        static_cast<uint8_t>(own.b * tint.b / 255), getDisplayedOpacity());
    Vertex corners[4];
    Quad::build(corners, world, local,
                Quad::texCoords(*texture, pixels, false, _sprite->isFlippedX(), _sprite->isFlippedY()), color);
    renderer.drawQuad(texture, corners, _sprite->getBlendFunc());
}

}  // namespace engine
