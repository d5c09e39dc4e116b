#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/Texture.h"

namespace engine {

// A named piece of a sprite-sheet texture. Sizes and offsets are kept in pixels, as the sheet
// states them; the unit versions divide by the content scale factor.
class SpriteFrame : public Ref {
public:
    // `rect`: where the (trimmed) picture lies in the texture, its unrotated size; `offset`:
    // the trimmed rectangle's centre relative to the untrimmed picture's centre, y up;
    // `originalSize`: the untrimmed size. Marked for automatic release.
    static SpriteFrame* create(Texture* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                               const Size& originalSizeInPixels);
    // A frame that is the whole rectangle, untrimmed.
    static SpriteFrame* create(Texture* texture, const Rect& rectInPixels);

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRectInPixels() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffsetInPixels() const { return _offset; }
    const Size& getOriginalSizeInPixels() const { return _originalSize; }

    // The same in design units.
    Rect getRect() const;
    Vec2 getOffset() const;
    Size getOriginalSize() const;

    // The rectangle the frame occupies in the texture, pixels: turned frames span h × w.
    Rect getTextureRectInPixels() const;

private:
    SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
        : _texture(texture), _rect(rect), _rotated(rotated), _offset(offset), _originalSize(originalSize) {}

    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
