/*
 * Makes the sprite of one picture tile and keeps the tile's name, number and slot state with it.
 * init loads the picture by file name and falls back to a plain coloured square, so a missing
 * picture still gives a usable tile; it then derives the number from the name and starts the tile
 * off the row.
 */
#include "puzzle/Emoji.h"

#include <cctype>
#include <cmath>
#include <climits>

#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "puzzle/BoardLayout.h"

namespace {

const engine::Color3B kPlaceholderColour{210, 214, 220};

}  // namespace

Emoji* Emoji::create(const std::string& name) {
    return engine::create<Emoji>(name);
}

bool Emoji::init(const std::string& name) {
    const std::string file = kFolder + name;
    // A missing or broken picture gives no texture, and the placeholder.
    if (!initWithFile(file, shownPixels())) {
        // The placeholder: an untextured square as large as the picture would be.
        if (!engine::Sprite::init()) return false;
        // Dividing by the content scale factor turns pixels into units: at a factor of 2 the
        // square is half of kPictureSize on each side.
        float side = kPictureSize / engine::Director::getInstance()->getContentScaleFactor();
        setTextureRect(engine::Rect(0, 0, side, side));
        setColor(kPlaceholderColour);
        _placeholder = true;
    }
    _id = name;
    setName(name);  // scripts and tests find a tile by its picture
    _idx = indexOfName(name);
    _placed = false;
    _exposed = false;
    _placedPosition = -1;
    return true;
}

// The pixel width a tile needs in a slot, rounded up so the picture is never loaded too small. A
// frame 1080 wide over a design width of 640 gives 1.6875 pixels per unit, and 85 units become
// 143.4, so 144.
int Emoji::shownPixels() {
    const engine::Director* director = engine::Director::getInstance();
    const float frameWidth = director->getFrameSize().width;
    const float designWidth = director->getVisibleSize().width;
    const float pixelsPerUnit =
        frameWidth > 0 && designWidth > 0 ? frameWidth / designWidth : director->getContentScaleFactor();
    return static_cast<int>(std::ceil(BoardLayout::kSlotTileWidth * pixelsPerUnit));
}

void Emoji::setPlaced(bool placed, int position) {
    _placed = placed;
    _placedPosition = position;
}

// Reads the leading number and stops at the first other character: "0042.webp" gives 42, and a
// name without leading digits gives 0.
int Emoji::indexOfName(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && std::isspace(static_cast<unsigned char>(name[i]))) ++i;
    bool negative = false;
    if (i < name.size() && (name[i] == '+' || name[i] == '-')) negative = name[i++] == '-';
    long long value = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        value = value * 10 + (name[i] - '0');
        // Tested after each digit, so value stays far below the limit of long long however long
        // the name is; a number too large is clamped.
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}
