#pragma once

#include "engine/drawing/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/nodes/Layer.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// A layer that fills its content rectangle with one colour at its opacity.
// Unlike other nodes it passes neither opacity nor colour to its children (switch back on
// with setCascade...Enabled): a dimming backdrop must not dim the panel placed on it.
class LayerColor : public Layer {
public:
    // Fills the visible area.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    // Transparent black, the size of the visible area.
    static LayerColor* create();

    bool initWithColor(const Color4B& color, float width, float height);
    bool init() override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

    void setBlendFunc(const BlendFunc& blend) {
        _blend = blend;
        RedrawFlag::mark();
    }
    const BlendFunc& getBlendFunc() const { return _blend; }

protected:
    LayerColor() = default;

private:
    BlendFunc _blend = BlendFunc::alphaNonPremultiplied();
};

}  // namespace engine
