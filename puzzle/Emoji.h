#pragma once

#include <string>

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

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
    virtual const std::string& getId() const { return id_; }
    virtual int getIdx() const { return idx_; }
    virtual engine::Vec2 getInitialPosition() const { return initialPosition_; }
    virtual void setInitialPosition(const engine::Vec2& position) { initialPosition_ = position; }
    virtual bool getExposed() const { return exposed_; }
    virtual void setExposed(bool exposed) { exposed_ = exposed; }
    virtual bool getPlaced() const { return placed_; }
    virtual int getPlacedPosition() const { return placedPosition_; }
    void setPlaced(bool placed, int position);

    bool isPlaceholder() const { return placeholder_; }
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
    std::string id_;
    int idx_ = 0;
    engine::Vec2 initialPosition_;
    bool exposed_ = false;
    bool placed_ = false;
    int placedPosition_ = -1;
    bool placeholder_ = false;
};
