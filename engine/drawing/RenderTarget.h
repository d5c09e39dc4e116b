#pragma once

#include <memory>

#include "engine/base/Color4B.h"
#include "engine/drawing/CpuRenderer.h"
#include "engine/media/Image.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/Texture.h"

namespace engine {

// An off-screen picture that nodes are drawn into, on the CPU, with every blend factor (a mask
// drawn ONE/ZERO, then a picture DST_ALPHA/ZERO, keeps the picture only where the mask is
// opaque). Like a GPU frame buffer its texture comes out bottom-up: the first row is the
// bottom one, so a sprite showing it is flipped vertically to stand upright (the node's own
// sprite is). Use: begin(); render(node)...; end().
class RenderTarget : public Node {
public:
    // A target of width × height design units, width × C by height × C pixels (C the content
    // scale factor), transparent. Nothing for a size below one pixel.
    static RenderTarget* create(int width, int height);

    // Starts a drawing pass on a cleared picture (transparent by default).
    void begin();
    void beginWithClear(const Color4B& color);
    // Draws the node and its subtree as they are placed in the target's space (units, y up).
    void render(Node* node);
    // Ends the pass and publishes the picture to the texture.
    void end();

    Texture* getTexture() const { return _texture.get(); }
    // A sprite of the texture, flipped upright; the node draws it.
    Sprite* getSprite() const { return _sprite.get(); }

    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;

protected:
    RenderTarget() = default;

private:
    Image _pixels;
    std::unique_ptr<CpuRenderer> _renderer;
    RefPtr<Texture> _texture;
    RefPtr<Sprite> _sprite;
};

}  // namespace engine
