#pragma once

#include <string>

#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "engine/base/Vec2.h"

// An emoji tile: a sprite of the picture "emojis/" + name. The name's leading number is the
// emoji's index. A tile whose picture cannot be loaded shows a plain placeholder square of the
// picture's size instead, so a missing file never leaves a hole in the keypad.
class Emoji : public engine::Sprite {
public:
    static constexpr float kPictureSize = 160;  // pixels
    static constexpr const char* kFolder = "emojis/";

    // A tile for the picture name (such as "0123.webp"), marked for automatic release.
    static Emoji* create(const std::string& name);

    virtual bool init(const std::string& name);
    virtual const std::string& getId() const { return _id; }
    virtual int getIdx() const { return _idx; }
    virtual engine::Vec2 getInitialPosition() const { return _initialPosition; }
    virtual void setInitialPosition(const engine::Vec2& position) { _initialPosition = position; }
    virtual bool getExposed() const { return _exposed; }
    virtual void setExposed(bool exposed) { _exposed = exposed; }
    virtual bool getPlaced() const { return _placed; }
    virtual int getPlacedPosition() const { return _placedPosition; }
    void setPlaced(bool placed, int position);

    bool isPlaceholder() const { return _placeholder; }
    // Pixels across a tile takes on screen at its largest (in an answer slot): its picture is
    // decoded to that, not to the file's size.
    static int shownPixels();

    // The decimal number at the start of a name (leading blanks and a sign allowed), 0 when
    // there is none; out-of-range numbers saturate.
    static int indexOfName(const std::string& name);

protected:
    friend class engine::Creator;
    Emoji() = default;

private:
    // Only the named init makes a whole tile; the engine's own stays out of reach.
    using engine::Sprite::init;

    std::string _id;
    int _idx = 0;
    engine::Vec2 _initialPosition;
    bool _exposed = false;
    bool _placed = false;
    int _placedPosition = -1;
    bool _placeholder = false;
};
