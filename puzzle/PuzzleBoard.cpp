#include "puzzle/PuzzleBoard.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/LevelHelper.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/JumpTo.h"
#include "engine/LayerGradient.h"
#include "engine/Random.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Touch.h"
#include "profile/GameHelper.h"
#include "puzzle/AnswerCheck.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/KeypadShuffle.h"
#include "scenes/SlideMenu.h"
#include "social/SocialMenu.h"

using engine::Vec2;

void PuzzleBoard::initBoard(const BoardLayout& boardLayout) {
    layout = boardLayout;
    answerContainer = engine::Sprite::create();
    answerContainer->setContentSize(engine::Size(layout.width, layout.answerAreaHeight));
    answerContainer->setPosition(layout.width / 2, layout.answerRowY);
    answerContainer->setName("answers");
    keypadContainer = engine::Sprite::create();
    keypadContainer->setContentSize(engine::Size(layout.width, layout.keypadAreaHeight));
    keypadContainer->setPosition(layout.width / 2, layout.keypadRowY);
    keypadContainer->setName("keypad");
}

void PuzzleBoard::addBackground() {
    const float W = layout.width;
    const float H = layout.height;
    auto* background = engine::LayerGradient::create(engine::Color4B(101, 213, 255, 255),
                                                     engine::Color4B(255, 255, 255, 255));
    background->setContentSize(engine::Size(W, H - H / 3));
    background->setPosition(0, H / 3);
    addChild(background);
}

void PuzzleBoard::addKeyListener() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PuzzleBoard::addOverlays(std::function<void(int)> onChoice) {
    constexpr int kOverlayZOrder = 1;
    if (SocialMenu* social = SocialMenu::createSocialMenu()) addChild(social, kOverlayZOrder, "socialMenu");
    if (SlideMenu* menu = SlideMenu::create(true)) {
        menu->registerCallback([onChoice](SlideMenu::EventType event) { onChoice(event); });
        addChild(menu, kOverlayZOrder, "slideMenu");
    }
}

bool PuzzleBoard::overlaysAtRest() const {
    auto* social = dynamic_cast<SocialMenu*>(getChildByName("socialMenu"));
    auto* menu = dynamic_cast<SlideMenu*>(getChildByName("slideMenu"));
    return !(social && social->getSliding()) && !(menu && menu->isVisible());
}

float PuzzleBoard::keypadTileScale() const {
    return BoardLayout::tileScale(BoardLayout::kKeypadTileWidth,
                                  engine::Director::getInstance()->getContentScaleFactor());
}

float PuzzleBoard::slotTileScale() const {
    return BoardLayout::tileScale(BoardLayout::kSlotTileWidth,
                                  engine::Director::getInstance()->getContentScaleFactor());
}

void PuzzleBoard::runAfter(float delay, std::function<void()> fn) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(std::move(fn))}));
}

engine::Node* PuzzleBoard::slotMarker(int slot) const {
    return answerContainer->getChildByTag(slot);
}

void PuzzleBoard::resetBoard() {
    placedCount = 0;
    for (auto& shadow : slotShadows) shadow->removeFromParent();
    slotShadows.clear();
    answerContainer->removeAllChildren();
    slotPositions.clear();
    slotStates.clear();
    for (auto& tile : keypadTiles) tile->removeFromParent();
    keypadTiles.clear();
    keypadContainer->removeAllChildren();
    placedTiles.clear();
    answerImages.clear();
}

void PuzzleBoard::loadAnswerFrame() {
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    const int position = boardPosition();
    const int n = catalogue->getNoOfEmojis(position);
    for (int i = 0; i < n; ++i) {
        const float x = layout.slotCentreX(i, n);
        engine::Sprite* marker = frameSprite("emoji-spot.png");
        marker->setPosition(x, layout.answerAreaHeight / 2);
        answerContainer->addChild(marker, 0, i);
        Vec2 world = answerContainer->convertToWorldSpace(marker->getPosition());
        slotPositions.push_back(keypadContainer->convertToNodeSpace(world));
        engine::Sprite* shadow = frameSprite("emoji-shadow.png");
        shadow->setPosition(x, 0);
        shadow->setScale(0);
        answerContainer->addChild(shadow);
        slotShadows.emplace_back(shadow);
        slotStates.push_back(SLOT_FREE);
        answerImages.emplace_back(catalogue->getEmoji(position, i));
    }
}

Emoji* PuzzleBoard::addKeypadTile(const std::string& name) {
    Emoji* tile = Emoji::create(name);
    if (!tile) return nullptr;
    tile->setScale(keypadTileScale());
    keypadContainer->addChild(tile);
    keypadTiles.emplace_back(tile);
    return tile;
}

void PuzzleBoard::loadEmojiKeyPad() {
    for (const std::string& name : answerImages) addKeypadTile(name);
    while (keypadTiles.size() < BoardLayout::kKeypadSize) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d.webp", getWrongEmoji());
        if (!addKeypadTile(name)) break;
    }
    shuffleKeypad(keypadTiles);
    for (size_t j = 0; j < keypadTiles.size(); ++j) {
        Vec2 home = layout.keypadHome(static_cast<int>(j));
        keypadTiles[j]->setPosition(home);
        keypadTiles[j]->setInitialPosition(home);
    }
    addTouchEventsToEmojis();
}

int PuzzleBoard::getWrongEmoji() {
    std::vector<int> answerIndices;
    std::vector<int> keypadIndices;
    for (size_t k = 0; k < keypadTiles.size(); ++k) {
        if (k < answerImages.size()) answerIndices.push_back(keypadTiles[k]->getIdx());
        keypadIndices.push_back(keypadTiles[k]->getIdx());
    }
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    lastDecoyNumber = decoyRule.draw(engine::Random::generator(), answerIndices, keypadIndices,
                                     catalogue->getSkipList(),
                                     catalogue->getExcludedDecoys(boardPosition()));
    return lastDecoyNumber;
}

void PuzzleBoard::addTouchEventsToEmojis() {
    for (auto& tile : keypadTiles) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onEmojiTouchBegan(t, e);
        };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onClickEmoji(t, e); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, tile.get());
    }
}

void PuzzleBoard::removeTouchEventsFromEmojis() {
    for (auto& tile : keypadTiles) engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(tile.get());
}

bool PuzzleBoard::isTouchOn(const engine::Node* node, const engine::Touch* touch) {
    const engine::Node* parent = node->getParent();
    return parent &&
           node->getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

bool PuzzleBoard::isTapAllowed(const engine::Node* node, const engine::Touch* touch) const {
    return isTouchOn(node, touch) && inputReady && node->isVisible() &&
           GameHelper::sharedGame()->getDialogInfo() == DIALOG_NONE;
}

void PuzzleBoard::addTapListeners(std::initializer_list<engine::Node*> nodes) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    bool first = true;
    for (engine::Node* node : nodes) {
        dispatcher->addEventListenerWithSceneGraphPriority(first ? listener : listener->clone(), node);
        first = false;
    }
}

bool PuzzleBoard::onEmojiTouchBegan(engine::Touch* touch, engine::Event* event) {
    return isTapAllowed(event->getCurrentTarget(), touch) && tileTouchAllowed();
}

void PuzzleBoard::onClickEmoji(engine::Touch* touch, engine::Event* event) {
    auto* tile = static_cast<Emoji*>(event->getCurrentTarget());
    if (!isTouchOn(tile, touch) || tile->getExposed()) return;
    if (tile->getPlaced()) {
        placeEmojiBack(tile, true, true);
    } else {
        placeEmoji(tile);
    }
}

int PuzzleBoard::getAnsAllocPosNext() const {
    for (size_t s = 0; s < slotStates.size(); ++s) {
        if (slotStates[s] == SLOT_FREE) return static_cast<int>(s);
    }
    return 0;
}

void PuzzleBoard::placeEmoji(Emoji* tile) {
    if (isRowFull() || slotPositions.empty()) return;
    inputReady = false;
    const int s = getAnsAllocPosNext();
    flyIntoSlot(tile, s);
    tile->setPlaced(true, s);
    slotStates[s] = SLOT_PLAYER;
    placedTiles.emplace_back(tile);
    ++placedCount;
    GameHelper::sharedGame()->playSound("Kivo_Letter_Add");
    checkCorrectAnswer();
}

void PuzzleBoard::flyIntoSlot(Emoji* tile, int s) {
    if (engine::Node* marker = slotMarker(s)) marker->setVisible(false);
    const Vec2 target = slotPositions[s];
    tile->stopAllActions();
    tile->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::JumpTo::create(0.3f, target, 100, 1),
                                engine::ScaleTo::create(0.3f, slotTileScale())}),
         engine::JumpTo::create(0.15f, target, 40, 1)}));
    runAfter(0.45f, [this] { inputReady = true; });
    slotShadows[s]->stopAllActions();
    slotShadows[s]->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.08f, 1),
         engine::ScaleTo::create(0.08f, 0.5f), engine::ScaleTo::create(0.08f, 1)}));
}

void PuzzleBoard::placeEmojiBack(Emoji* tile, bool animate, bool byUser) {
    const int p = tile->getPlacedPosition();
    if (p < 0 || p >= static_cast<int>(slotStates.size())) return;
    if (byUser) inputReady = false;
    const float d = animate ? 0.15f : 0;
    tile->stopAllActions();
    if (animate) {
        tile->runAction(engine::Spawn::create(
            {engine::JumpTo::create(d, tile->getInitialPosition(), 100, 1),
             engine::ScaleTo::create(d, keypadTileScale())}));
        if (byUser) runAfter(d, [this] { inputReady = true; });
        slotShadows[p]->stopAllActions();
        slotShadows[p]->runAction(engine::ScaleTo::create(d, 0));
    } else {
        // Without animation everything lands at once, so nothing is left to finish later
        // (a hint that takes over right after finds the board settled).
        tile->setPosition(tile->getInitialPosition());
        tile->setScale(keypadTileScale());
        if (byUser) inputReady = true;
        slotShadows[p]->stopAllActions();
        slotShadows[p]->setScale(0);
    }
    if (engine::Node* marker = slotMarker(p)) marker->setVisible(true);
    tile->setPlaced(false, -1);
    slotStates[p] = SLOT_FREE;
    auto it = std::find(placedTiles.begin(), placedTiles.end(), tile);
    if (it != placedTiles.end()) placedTiles.erase(it);
    --placedCount;
    if (animate) GameHelper::sharedGame()->playSound("Kivo_Letter_Remove");
}

void PuzzleBoard::sortPlacedEmojis() {
    std::stable_sort(placedTiles.begin(), placedTiles.end(),
                     [](const engine::RefPtr<Emoji>& a, const engine::RefPtr<Emoji>& b) {
                         return a->getPlacedPosition() < b->getPlacedPosition();
                     });
}

bool PuzzleBoard::isRowRight(bool ordered) const {
    std::vector<PlacedPicture> row;
    for (const auto& tile : placedTiles) row.push_back({tile->getId(), tile->getPlacedPosition()});
    return isAnswerRight(row, answerImages, ordered);
}

void PuzzleBoard::freezeTiles() {
    for (auto& tile : keypadTiles) {
        if (std::find(placedTiles.begin(), placedTiles.end(), tile) == placedTiles.end()) {
            tile->setVisible(false);
        }
    }
    removeTouchEventsFromEmojis();
}
