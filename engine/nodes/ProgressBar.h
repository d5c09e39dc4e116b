#pragma once

#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// Shows a fraction of a sprite as a bar. The midpoint is where the fill grows from and the
// change rate which axes it grows along (as fractions of the sprite; defaults (0.5, 0.5) and
// (1, 1)); a filled part that would leave the sprite is pushed back inside, so midpoint (1, 0)
// with rate (1, 0) shows the right-hand part. Percentage 0..100, default 0. Anchor (0.5, 0.5);
// the content size is the sprite's.
class ProgressBar : public Node {
public:
    enum class Type { Bar };

    static ProgressBar* create(Sprite* sprite);

    void setType(Type type) {
        _type = type;
        RedrawFlag::mark();
    }
    Type getType() const { return _type; }
    void setMidpoint(const Vec2& midpoint) {
        _midpoint = midpoint;
        RedrawFlag::mark();
    }
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate) {
        _changeRate = rate;
        RedrawFlag::mark();
    }
    const Vec2& getBarChangeRate() const { return _changeRate; }
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    Sprite* getSprite() const { return _sprite.get(); }

    // The part of the sprite shown, as fractions of its size from its bottom-left.
    Rect getVisibleFraction() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    friend class Creator;
    ProgressBar() = default;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::Bar;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _changeRate{1, 1};
    float _percentage = 0;
};

}  // namespace engine
