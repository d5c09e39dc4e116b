#pragma once

#include "engine/base/Color4B.h"
#include "engine/nodes/LayerColor.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// A layer filled with a vertical colour gradient: the start colour at the top edge, the end
// colour at the bottom, each with its own opacity. The node's opacity scales both.
class LayerGradient : public LayerColor {
public:
    // The size of the visible area.
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, float width, float height);

    void setStartColor(const Color3B& color) {
        _start = Color4B(color, _start.a);
        RedrawFlag::mark();
    }
    void setEndColor(const Color3B& color) {
        _end = Color4B(color, _end.a);
        RedrawFlag::mark();
    }
    void setStartOpacity(uint8_t opacity) {
        _start.a = opacity;
        RedrawFlag::mark();
    }
    void setEndOpacity(uint8_t opacity) {
        _end.a = opacity;
        RedrawFlag::mark();
    }
    Color4B getStartColor() const { return _start; }
    Color4B getEndColor() const { return _end; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    LayerGradient() = default;

private:
    Color4B _start;
    Color4B _end;
};

}  // namespace engine
