#pragma once

#include <string>

#include "engine/drawing/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/SpriteFrame.h"
#include "engine/drawing/Texture.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// A picture in the scene graph: a texture, or a rectangle of one (a sprite-sheet frame), drawn
// over the content rectangle, tinted by the node's colour and opacity. Default anchor (0.5, 0.5).
// A sprite without a texture draws its texture rectangle as a flat rectangle of its colour
// (so create() + setTextureRect() makes a coloured box, and an empty one draws nothing).
// Its colour does not pass to its children; its opacity does.
class Sprite : public Node {
public:
    // An empty sprite, drawing nothing until given a texture or a texture rectangle.
    static Sprite* create();
    // A picture file (through the texture cache); nothing when it cannot be loaded.
    static Sprite* create(const std::string& file);
    // A rectangle of a picture file, in design units from the picture's top-left.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    // A frame of the sprite-frame cache; nothing when no such frame is registered.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    // The same with the picture decoded to fit `shownPixels` (see TextureCache::addImage).
    bool initWithFile(const std::string& file, int shownPixels);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the texture rectangle; a null texture makes the sprite untextured.
    void setTexture(Texture* texture);
    // Loads the file through the texture cache and shows all of it.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return _texture.get(); }

    // The part of the texture shown, design units from its top-left; the content size
    // becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    // The same with a turned rectangle and an untrimmed size that may exceed it.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame being shown, made up for a plain texture.
    SpriteFrame* getSpriteFrame() const;

    // Mirror the picture inside the content rectangle; default false.
    void setFlippedX(bool flipped) {
        _flippedX = flipped;
        RedrawFlag::mark();
    }
    void setFlippedY(bool flipped) {
        _flippedY = flipped;
        RedrawFlag::mark();
    }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Default: straight alpha (source alpha, one minus source alpha).
    void setBlendFunc(const BlendFunc& blend) {
        _blend = blend;
        RedrawFlag::mark();
    }
    const BlendFunc& getBlendFunc() const { return _blend; }

    // What the sprite was made from, for inspection: the file name, or the frame name.
    const std::string& getFileName() const { return _fileName; }
    const std::string& getFrameName() const { return _frameName; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Sprite() = default;

    // The rectangle shown, in the texture's pixels (turned frames span h × w).
    Rect textureRectInPixels() const;
    // Where the picture sits in the content rectangle (differs from it when trimmed).
    Rect quadRect() const { return Rect(_offsetPosition, _rect.size); }

private:
    void drawTiled(Renderer& renderer, const AffineTransform& world, const Rect& pixels, Color4B color);

    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blend = BlendFunc::alphaNonPremultiplied();
    std::string _fileName;
    std::string _frameName;
};

}  // namespace engine
