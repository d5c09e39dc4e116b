#pragma once

#include <string>

#include "engine/drawing/BlendFunc.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/SpriteFrame.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// A nine-slice sprite: a picture (a file rectangle or a sprite-sheet frame) stretched to its
// preferred size with fixed corners (see NineSlice). Default anchor (0.5, 0.5); the content
// size is the preferred size, which starts as the picture's size.
class Scale9Sprite : public Node {
public:
    // `rect`: the part of the file used, design units from its top-left (empty: the whole
    // file); `capInsets`: the centre patch inside that part. Nothing when the file is missing.
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& capInsets) {
        _capInsets = capInsets;
        RedrawFlag::mark();
    }
    const Rect& getCapInsets() const { return _capInsets; }
    // The untrimmed picture's size in units.
    Size getOriginalSize() const;

    void setBlendFunc(const BlendFunc& blend) {
        _blend = blend;
        RedrawFlag::mark();
    }

    const std::string& getFileName() const { return _fileName; }
    const std::string& getFrameName() const { return _frameName; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Scale9Sprite() = default;

private:
    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    BlendFunc _blend = BlendFunc::alphaNonPremultiplied();
    std::string _fileName;
    std::string _frameName;
};

}  // namespace engine
