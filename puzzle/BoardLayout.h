#pragma once

#include "engine/base/Vec2.h"

// Rows and areas of the puzzle screen for one screen class, in design units (y up), and the
// geometry of the answer slots and the keypad that follows from them.
struct BoardLayout {
    float width = 640;   // design width W
    float height = 1048; // design height H
    float headerRowY = 0;
    float questionRowY = 0;
    float answerRowY = 0;
    float buttonRowY = 0;
    float keypadRowY = 0;
    float headerHeight = 0;
    float answerAreaHeight = 0;
    float keypadAreaHeight = 0;

    static constexpr int kKeypadSize = 16;
    static constexpr int kKeypadColumns = 8;
    static constexpr float kSlotPitch = 104;
    static constexpr float kColumnPitch = 79;
    static constexpr float kKeypadWidth = 553;  // eight columns of a 65-unit tile at a 79 pitch
    static constexpr float kKeypadTileWidth = 65;
    static constexpr float kSlotTileWidth = 85;
    static constexpr float kPicturePixels = 160;

    // SCREENTYPE: 0 SCREEN_854, 1 SCREEN_960, 3 SCREEN_1048, 2 SCREEN_1136; the tall flag only
    // matters for class 2.
    static BoardLayout forScreen(int screenType, bool tallScreen, float width, float height);

    // Centre x of slot i of a row of n, in answer-container coordinates; the row is centred.
    float slotCentreX(int i, int n) const;
    // Keypad home of tile j (0 … 15) in keypad-container coordinates: two rows of eight.
    engine::Vec2 keypadHome(int j) const;
    // The sprite scale that shows a 160-pixel picture at a width in units.
    static float tileScale(float shownWidth, float contentScale);
};
