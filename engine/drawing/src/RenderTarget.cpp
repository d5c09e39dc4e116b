/*
 * Draws nodes into an image in memory and shows that image through a sprite. begin() or
 * beginWithClear() fills _pixels and sets up a renderer over it, render() visits nodes with that
 * renderer, and end() drops it and hands the result to the texture. Until end() the sprite keeps
 * showing the previous picture.
 */
#include "engine/drawing/RenderTarget.h"

#include <cmath>

#include "engine/nodes/Director.h"

namespace engine {

RenderTarget* RenderTarget::create(int width, int height) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    const int pixelsWide = static_cast<int>(width * scale);
    const int pixelsHigh = static_cast<int>(height * scale);
    auto* target = new RenderTarget();
    // The pixel sizes are truncated, so a width of 1 at scale 0.5 becomes 0 and no target is made.
    if (pixelsWide < 1 || pixelsHigh < 1 || !target->init()) {
        delete target;
        return nullptr;
    }
    target->_pixels = Image(pixelsWide, pixelsHigh);
    target->_texture = Texture::create(target->_pixels);
    target->_sprite = Sprite::createWithTexture(target->_texture.get());
    // Row 0 of _pixels is the bottom of the target, while texture coordinates count from the top,
    // so the sprite has to turn the picture over.
    target->_sprite->setFlippedY(true);
    target->_sprite->setAnchorPoint(Vec2());
    target->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    target->autorelease();
    return target;
}

void RenderTarget::begin() { beginWithClear(Color4B(0, 0, 0, 0)); }

void RenderTarget::beginWithClear(const Color4B& color) {
    auto& bytes = _pixels.pixels();
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        bytes[i] = color.r;
        bytes[i + 1] = color.g;
        bytes[i + 2] = color.b;
        bytes[i + 3] = color.a;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    // No flip: row 0 is the bottom of the target, as in a GPU frame buffer.
    _renderer = std::make_unique<CpuRenderer>(_pixels, AffineTransform::scaling(scale, scale));
}

void RenderTarget::render(Node* node) {
    // There is a renderer only between begin() and end(); at other times this does nothing.
    if (_renderer && node != nullptr) node->visit(*_renderer, AffineTransform::identity());
}

void RenderTarget::end() {
    _renderer.reset();
    // setImage() takes its image by value, so _pixels stays intact here.
    _texture->setImage(_pixels);
}

void RenderTarget::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!isVisible()) return;
    Node::visit(renderer, parentWorld);
    // The sprite is not added as a child, so it is visited by hand with this node's world
    // transform, after whatever Node::visit() draws.
    _sprite->visit(renderer, getNodeToParentTransform().then(parentWorld));
}

}  // namespace engine
