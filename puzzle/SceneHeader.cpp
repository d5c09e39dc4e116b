/*
 * Lays out the header row and later updates its two changing parts, the coin count and the level
 * progress. `build` creates the nodes, measures the room for the coin count and notes where the
 * progress bar starts. `showCoins` and `showProgress` then rely on those two stored numbers and on
 * the node pointers, so neither may run on a header that was not built. `build` fills in the coins
 * itself but leaves the progress to a later `showProgress` call.
 */
#include "puzzle/SceneHeader.h"

#include <algorithm>

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/text/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/ScaleToFit.h"
#include "engine/nodes/Sprite.h"
#include "puzzle/FrameSprite.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const char* const kFont = "fonts/Gotham-Rounded-Bold.ttf";
const Color4B kLevelShadow{0, 0, 0, 69};
// Space kept between the counter's text and the coin symbol or the "+".
constexpr float kCoinCountGap = 3;

engine::Label* whiteLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setAnchorPoint(Vec2(0.5f, 0.65f));
    label->setTextColor(Color4B(Color3B::white(), 255));
    return label;
}

// Siblings are drawn in the order they are added, so the place of a call within `build` decides
// what covers this picture.
engine::Sprite* blackFrame(engine::Node* parent, const char* frame, float x, float y) {
    engine::Sprite* sprite = frameSprite(frame);
    sprite->setPosition(x, y);
    sprite->setColor(Color3B::black());
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

SceneHeader SceneHeader::build(engine::Node* parent, const BoardLayout& layout, const Style& style,
                               const std::string& coins, const std::string& levelWord) {
    SceneHeader header;
    const float H = layout.height;
    const float y = layout.headerRowY;
    // The areas start at x = 0 and x = 540, each 100 wide, and reach from the top of the layout
    // down by the header's height. The loop runs over the addresses of the two fields, so
    // comparing addresses tells left from right.
    for (engine::Node** area : {&header.leftArea, &header.rightArea}) {
        *area = engine::Node::create();
        (*area)->setContentSize(engine::Size(100, layout.headerHeight));
        (*area)->setPosition(area == &header.leftArea ? 0 : 540, H - layout.headerHeight);
        parent->addChild(*area);
    }
    header.leftArea->setName("backArea");
    header.rightArea->setName("menuArea");

    blackFrame(parent, "back.png", 50, y);
    header.coinCounterBackground = blackFrame(parent, "progress.png", 226, y);
    header.coinCounterBackground->setName("coins");
    header.coinSymbol = frameSprite("crown.png");
    header.coinSymbol->setPosition(150, y);
    header.coinSymbol->setName("coinSymbol");
    parent->addChild(header.coinSymbol);
    engine::Sprite* plus = frameSprite("coins-plus.png");
    plus->setPosition(286, y);
    plus->setName("coinsPlus");
    parent->addChild(plus);
    header.coinCounterLabel = whiteLabel("", 20);
    header.coinCounterLabel->setPosition(226, header.coinCounterBackground->getPositionY() - 1);
    header.coinCounterLabel->setName("coinCount");
    parent->addChild(header.coinCounterLabel);
    // The text is centred on the counter, so the nearer of the two neighbours bounds both halves.
    const float counterX = header.coinCounterLabel->getPositionX();
    // The three nodes have the same parent, so their boxes and positions can be compared directly,
    // once all are placed. If the symbol ended at 176 and the plus began at 270, the halves would
    // be 50 and 44, and the room 2 * (44 - 3) = 82.
    const float halfRoom = std::min(counterX - header.coinSymbol->getBoundingBox().getMaxX(),
                                    plus->getBoundingBox().getMinX() - counterX);
    header.coinCountRoom = 2 * (halfRoom - kCoinCountGap);
    // This has to follow the line that sets `coinCountRoom`, which `showCoins` uses as its width
    // limit.
    header.showCoins(coins);

    engine::Sprite* levelBackground = blackFrame(parent, "progress.png", 430, y);
    levelBackground->setName("levelBackground");
    // The position is the picture's centre, so half the scaled width leads to its left edge, from
    // which the bar and the circle are placed.
    const float left = levelBackground->getPositionX() -
                       levelBackground->getContentSize().width * levelBackground->getScaleX() / 2;
    header.progressBarStartX = left + 42;
    header.progressBar = engine::ProgressBar::create(frameSprite("progress-bar.png"));
    header.progressBar->setType(engine::ProgressBar::Type::Bar);
    header.progressBar->setAnchorPoint(Vec2(0, 0.5f));
    // With the midpoint at the right, the bar uncovers its picture from the right end;
    // `showProgress` shifts the bar to make up for that.
    header.progressBar->setMidpoint(Vec2(1, 0));
    header.progressBar->setBarChangeRate(Vec2(1, 0));
    header.progressBar->setPosition(header.progressBarStartX, y);
    header.progressBar->setName("levelProgress");
    parent->addChild(header.progressBar);
    engine::Sprite* circle = frameSprite("progress-circle.png");
    circle->setAnchorPoint(Vec2(0, 0.5f));
    circle->setPosition(left - 4, y);
    circle->setName("levelCircle");
    parent->addChild(circle);
    const engine::Size c = circle->getContentSize();
    engine::Label* word = whiteLabel(levelWord, style.levelWordSize);
    // The "1" stands only until `showProgress` sets the real level.
    header.levelNumberLabel = whiteLabel("1", 27);
    for (engine::Label* label : {word, header.levelNumberLabel}) {
        label->enableShadow(kLevelShadow, engine::Size(0, -0.4f), 0);
        circle->addChild(label);
    }
    word->setPosition(c.width / 2, c.height / 2 + 10);
    header.levelNumberLabel->setPosition(c.width / 2, c.height / 2 - style.levelNumberDrop);
    header.levelNumberLabel->setName("levelNumber");

    blackFrame(parent, "menu.png", 590, y);
    return header;
}

void SceneHeader::showCoins(const std::string& coins) {
    coinCounterLabel->setString(coins);
    engine::scaleToFit(coinCounterLabel, engine::Size(coinCountRoom, 0));
}

// With 200 puzzles, position 37 gives level 4 and 80 percent, while position 250 is first cut to
// 199 and gives level 20 and 100 percent. Only the upper end is limited, so `position` must not be
// negative.
void SceneHeader::showProgress(int position, int total) {
    position = std::min(position, total - 1);
    levelNumberLabel->setString(std::to_string(position / 10 + 1));
    const int percent = (position % 10) * 10 + 10;
    // Each missing percent moves the bar 1.22 units left, cancelling the empty part at the
    // picture's left end so that the fill keeps starting at the same place. At 80 percent the
    // shift is 24.4 units, at 100 percent none.
    progressBar->setPositionX(progressBarStartX - 1.22f * (100 - percent));
    progressBar->setPercentage(static_cast<float>(percent));
}
