/*
 * Shows a rectangle of a texture as a node; in a sheet that rectangle may lie turned and trimmed.
 * The factories pass through finish() and an init method, and the init methods go through
 * initWithTexture, which sets texture, rectangle and content size together. draw() then takes one
 * of three ways: a plain coloured quad without a texture, a single textured quad, or drawTiled()
 * for a repeating rectangle that reaches past its texture. _fileName and _frameName note where the
 * picture came from, and changing it by name sets one and clears the other.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/drawing/src/Quad.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

namespace {

float contentScale() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Never gives zero, which would shrink every pixel rectangle to nothing.
    return scale > 0 ? scale : 1;
}

// The second half of every create(): initialise, or delete and give nothing.
template <typename Init>
Sprite* finish(Sprite* sprite, Init init) {
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Cuts [from, to) at every multiple of `period`.
std::vector<float> cuts(float from, float to, float period) {
    std::vector<float> points{from};
    // Starts at the first multiple strictly above `from`, so a start on a boundary makes no empty
    // piece. From -10 to 130 with a period of 64 the points are -10, 0, 64, 128, 130; floor keeps
    // this right below zero too.
    for (float p = (std::floor(from / period) + 1) * period; p < to; p += period) points.push_back(p);
    points.push_back(to);
    return points;
}

}  // namespace

Sprite* Sprite::create() {
    return finish(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return finish(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return finish(new Sprite(), [&](Sprite* s) {
        Texture* texture = TextureCache::getInstance()->addImage(file);
        if (texture == nullptr || !s->initWithTexture(texture, rect, false)) return false;
        // Noted only after the init succeeded.
        s->_fileName = file;
        return true;
    });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return finish(new Sprite(), [&](Sprite* s) {
        return texture != nullptr && s->initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
    });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return finish(new Sprite(), [&](Sprite* s) { return texture != nullptr && s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) return nullptr;
    Sprite* sprite = createWithSpriteFrame(frame);
    if (sprite != nullptr) sprite->_frameName = name;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return finish(new Sprite(), [&](Sprite* s) { return frame != nullptr && s->initWithSpriteFrame(frame); });
}

// Without a texture and with an empty rectangle nothing is drawn until a size is given by
// setTextureRect; then it shows as a plain coloured area.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A tinted picture leaves its children (a button's label) their own colours.
    setCascadeColorEnabled(false);
    _texture = texture;
    // Takes the picture as untrimmed. For a trimmed frame, initWithSpriteFrame corrects the
    // content size and offset afterwards.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) { return initWithFile(file, 0); }

bool Sprite::initWithFile(const std::string& file, int shownPixels) {
    Texture* texture = TextureCache::getInstance()->addImage(file, shownPixels);
    if (texture == nullptr) return false;
    if (!initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false)) return false;
    _fileName = file;
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Has to follow initWithTexture, which has just set the content size to the trimmed rectangle
    // and the offset to zero.
    setSpriteFrame(frame);
    return true;
}

// Keeps the rectangle, the content size and the noted names, so the new texture shows through the
// old rectangle; the redraw is therefore asked for explicitly.
void Sprite::setTexture(Texture* texture) {
    _texture = texture;
    RedrawFlag::mark();
}

void Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    // A picture that cannot be had leaves the sprite as it was.
    if (texture == nullptr) return;
    _texture = texture;
    _fileName = file;
    _frameName.clear();
    setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    // Cleared on each change of rectangle, so a caller with a trimmed picture must set the offset
    // after this call.
    _offsetPosition = Vec2();
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    _texture = frame->getTexture();
    const Size original = frame->getOriginalSize();
    setTextureRect(frame->getRect(), frame->isRotated(), original);
    const Rect rect = frame->getRect();
    const Vec2 offset = frame->getOffset();
    // Turns the frame's offset between centres into one between lower left corners. A picture of
    // 100 by 80 trimmed to 60 by 40 with offset (5, -10) lies at (20 + 5, 20 - 10) = (25, 10).
    _offsetPosition = Vec2((original.width - rect.size.width) / 2 + offset.x,
                           (original.height - rect.size.height) / 2 + offset.y);
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) return;
    setSpriteFrame(frame);
    // The names change only once the frame is found, so they keep matching the picture shown.
    _frameName = name;
    _fileName.clear();
}

// Builds a frame from the present state, taking the content size as the untrimmed size.
SpriteFrame* Sprite::getSpriteFrame() const {
    const float scale = contentScale();
    const Rect pixels(_rect.origin * scale, _rect.size * scale);
    // Undoes the sum in setSpriteFrame: (25, 10) + (30, 20) - (50, 40) gives the offset (5, -10)
    // back, then in pixels.
    const Vec2 offset = (_offsetPosition + Vec2(_rect.size.width, _rect.size.height) / 2 -
                         Vec2(getContentSize().width, getContentSize().height) / 2) * scale;
    return SpriteFrame::create(_texture.get(), pixels, _rectRotated, offset, getContentSize() * scale);
}

Rect Sprite::textureRectInPixels() const {
    const float scale = contentScale();
    Size size = _rect.size * scale;
    // _rect keeps the upright size, while a turned picture covers its sides swapped: 60 by 40
    // upright takes 40 by 60 in the sheet.
    if (_rectRotated) size = Size(size.height, size.width);
    return Rect(_rect.origin * scale, size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    // Also keeps drawTiled from dividing by an empty pixel rectangle.
    if (_rect.size.width <= 0 || _rect.size.height <= 0) return;
    const Color4B color = Quad::displayedColor(*this);
    Vertex corners[4];
    if (!_texture) {
        Quad::build(corners, world, quadRect(), Quad::TexCoords{}, color);
        renderer.drawQuad(nullptr, corners, _blend);
        return;
    }
    const Rect pixels = textureRectInPixels();
    const auto& params = _texture->getTexParameters();
    const bool repeats = params.wrapS == Texture::Wrap::Repeat || params.wrapT == Texture::Wrap::Repeat;
    const bool outside = pixels.getMinX() < 0 || pixels.getMinY() < 0 ||
                         pixels.getMaxX() > _texture->getPixelsWide() || pixels.getMaxY() > _texture->getPixelsHigh();
    // Inside the texture there is nothing to repeat, so one quad is enough; turned rectangles take
    // the single quad as well.
    if (repeats && outside && !_rectRotated) {
        drawTiled(renderer, world, pixels, color);
        return;
    }
    Quad::build(corners, world, quadRect(), Quad::texCoords(*_texture, pixels, _rectRotated, _flippedX, _flippedY),
                color);
    renderer.drawQuad(_texture.get(), corners, _blend);
}

// Renderers clamp texture coordinates, so a repeating rectangle larger than its texture is
// drawn as one quad per texture period.
void Sprite::drawTiled(Renderer& renderer, const AffineTransform& world, const Rect& pixels, Color4B color) {
    const auto& params = _texture->getTexParameters();
    const float texW = static_cast<float>(_texture->getPixelsWide());
    const float texH = static_cast<float>(_texture->getPixelsHigh());
    // An axis that does not repeat stays one piece, whatever its length.
    const auto xs = params.wrapS == Texture::Wrap::Repeat ? cuts(pixels.getMinX(), pixels.getMaxX(), texW)
                                                          : std::vector<float>{pixels.getMinX(), pixels.getMaxX()};
    const auto ys = params.wrapT == Texture::Wrap::Repeat ? cuts(pixels.getMinY(), pixels.getMaxY(), texH)
                                                          : std::vector<float>{pixels.getMinY(), pixels.getMaxY()};
    const Rect quad = quadRect();
    // Cells are cut in texture pixels but placed in node units, so each axis needs its own factor:
    // 50 units for 100 pixels gives 0.5.
    const float unitsPerPixelX = quad.size.width / pixels.size.width;
    const float unitsPerPixelY = quad.size.height / pixels.size.height;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // Moves the cell back by whole periods into the texture. With a width of 64, the cell
            // from -10 to 0 is shifted by -64 and reads pixels 54 to 64.
            const float shiftX = params.wrapS == Texture::Wrap::Repeat ? std::floor(xs[i] / texW) * texW : 0;
            const float shiftY = params.wrapT == Texture::Wrap::Repeat ? std::floor(ys[j] / texH) * texH : 0;
            const Rect cell(xs[i] - shiftX, ys[j] - shiftY, xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            // Texture rows run down, node y runs up.
            float left = quad.getMinX() + (xs[i] - pixels.getMinX()) * unitsPerPixelX;
            // The lowest cell on the node is thus the one with the largest pixel y.
            float bottom = quad.getMinY() + (pixels.getMaxY() - ys[j + 1]) * unitsPerPixelY;
            float width = cell.size.width * unitsPerPixelX;
            float height = cell.size.height * unitsPerPixelY;
            // Mirrors the cell's place within the quad: in one from 0 to 100, a cell at 0 to 10
            // moves to 90 to 100. The texture coordinates below mirror its content, and the whole
            // picture is flipped only if both happen.
            if (_flippedX) left = quad.getMinX() + quad.getMaxX() - left - width;
            if (_flippedY) bottom = quad.getMinY() + quad.getMaxY() - bottom - height;
            Vertex corners[4];
            Quad::build(corners, world, Rect(left, bottom, width, height),
                        Quad::texCoords(*_texture, cell, false, _flippedX, _flippedY), color);
            renderer.drawQuad(_texture.get(), corners, _blend);
        }
    }
}

}  // namespace engine
