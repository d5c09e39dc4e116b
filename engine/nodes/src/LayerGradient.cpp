/*
 * Draws a rectangle whose colour blends from one pair of corners to the other. Size and set-up
 * come from the flat colour layer, while the two gradient colours are kept apart and combined with
 * the node's displayed colour and opacity at each draw.
 */
#include "engine/nodes/LayerGradient.h"

#include "engine/nodes/Director.h"
#include "engine/drawing/src/Quad.h"

namespace engine {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    const Size visible = Director::getInstance()->getVisibleSize();
    return create(start, end, visible.width, visible.height);
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, float width, float height) {
    auto* layer = new LayerGradient();
    // White at full opacity is the neutral tint: shade multiplies by 255 / 255 and leaves both
    // gradient colours as given.
    if (!layer->initWithColor(Color4B(255, 255, 255, 255), width, height)) {
        delete layer;
        return nullptr;
    }
    layer->_start = start;
    layer->_end = end;
    layer->autorelease();
    return layer;
}

void LayerGradient::draw(Renderer& renderer, const AffineTransform& world) {
    const Color3B tint = getDisplayedColor();
    const unsigned opacity = getDisplayedOpacity();
    // Integer scaling that rounds down: a channel of 200 under a tint of 128 gives 25600 / 255 =
    // 100.
    auto shade = [&](const Color4B& c) {
        return Color4B(static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                       static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * opacity / 255));
    };
    Vertex corners[4];
    Quad::build(corners, world, Rect(Vec2(), getContentSize()), Quad::TexCoords{}, Color4B());
    corners[0].color = corners[1].color = shade(_end);
    corners[2].color = corners[3].color = shade(_start);
    renderer.drawQuad(nullptr, corners, getBlendFunc());
}

}  // namespace engine
