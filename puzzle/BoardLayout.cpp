/*
 * Turns a screen class into row heights and areas, then derives slot and keypad places from them.
 * A table row holds distances down from the top edge, which forScreen subtracts from the height
 * because y grows upward. keypadHome needs the keypad area that forScreen fills in.
 */
#include "puzzle/BoardLayout.h"

namespace {

struct Row {
    float header, question, answer, button, keypad, headerHeight, answerArea, keypadArea;
};

// Offsets from the top of the screen (H minus these), then the three heights.
constexpr Row kClass0{40, 205, 400, 525, 667, 80, 140, 174};
constexpr Row kClass1{45, 235, 455, 600, 765, 90, 150, 190};
constexpr Row kClass3{50, 255, 490, 650, 835, 100, 160, 210};
constexpr Row kClass2{55, 275, 530, 705, 905, 110, 180, 230};
constexpr Row kClass2Tall{105, 325, 580, 755, 955, 140, 180, 230};

}  // namespace

BoardLayout BoardLayout::forScreen(int screenType, bool tallScreen, float width, float height) {
    // Class 3 is the fallback, so an unknown type still gets a full layout.
    const Row* row = &kClass3;
    switch (screenType) {
        case 0: row = &kClass0; break;
        case 1: row = &kClass1; break;
        case 2: row = tallScreen ? &kClass2Tall : &kClass2; break;
        default: break;
    }
    BoardLayout layout;
    layout.width = width;
    layout.height = height;
    layout.headerRowY = height - row->header;
    layout.questionRowY = height - row->question;
    layout.answerRowY = height - row->answer;
    layout.buttonRowY = height - row->button;
    layout.keypadRowY = height - row->keypad;
    layout.headerHeight = row->headerHeight;
    layout.answerAreaHeight = row->answerArea;
    layout.keypadAreaHeight = row->keypadArea;
    return layout;
}

float BoardLayout::slotCentreX(int i, int n) const {
    // With W = 640 and three slots: (640 - 208) / 2 = 216, so the centres are 216, 320 and 424.
    return (width - (n - 1) * kSlotPitch) / 2 + i * kSlotPitch;
}

engine::Vec2 BoardLayout::keypadHome(int j) const {
    int column = j % kKeypadColumns;
    // 553 is also seven pitches of 79, so the outer columns lie equally far from the edges: 43.5
    // and 596.5 at W = 640.
    float x = (width - kKeypadWidth) / 2 + column * kColumnPitch;
    // Half a tile plus a third of the free height: the two rows leave three equal gaps.
    float h = kKeypadTileWidth / 2 + (keypadAreaHeight - 2 * kKeypadTileWidth) / 3;
    // In class 3, h = 32.5 + 80 / 3, about 59.2: the first row sits at 150.8, the second at 59.2.
    float y = j < kKeypadColumns ? keypadAreaHeight - h : h;
    return {x, y};
}

float BoardLayout::tileScale(float shownWidth, float contentScale) {
    return shownWidth * contentScale / kPicturePixels;
}
