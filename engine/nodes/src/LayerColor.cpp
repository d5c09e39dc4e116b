/*
 * Draws a rectangle of one flat colour. The create overloads end in initWithColor, which stores
 * the colour and opacity in the node's own properties, and draw reads them back after the parents'
 * cascade is applied.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/nodes/Director.h"
#include "engine/drawing/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    // Deleted directly on failure, because autorelease has not yet been called; on success the
    // caller gets an autoreleased layer.
    auto* layer = new LayerColor;
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

bool LayerColor::init() {
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(Color4B(0, 0, 0, 0), visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Must follow Layer::init, which sets the visible size and would overwrite this one.
    setContentSize(Size(width, height));
    setColor(color.rgb());
    setOpacity(color.a);
    // With both cascades off, children keep their own opacity and colour, so a half-transparent
    // backdrop does not fade what sits on it.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    Color4B color(getDisplayedColor(), opacity);
    const Size& size = getContentSize();
    Vertex corners[4] = {
        {world.apply(Vec2(0, 0)), Vec2(0, 1), color},
        {world.apply(Vec2(size.width, 0)), Vec2(1, 1), color},
        {world.apply(Vec2(0, size.height)), Vec2(0, 0), color},
        {world.apply(Vec2(size.width, size.height)), Vec2(1, 0), color},
    };
    renderer.drawQuad(nullptr, corners, _blend);
}

}  // namespace engine
