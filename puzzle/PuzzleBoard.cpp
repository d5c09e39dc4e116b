/*
 * Shows one puzzle's board and moves its tiles. initBoard must come first, because the later steps
 * use its containers and layout; loadAnswerFrame then builds the row, and loadEmojiKeyPad or
 * showSavedBoard fills the keypad. A move goes to the BoardModel first, and once accepted, mirror
 * copies the result to the sprite, and marker, shadow and flight follow. The model's tiles and
 * _keypadTiles share their indices, so both lists must change together. Taps enter through
 * onEmojiTouchBegan and are carried out by onClickEmoji.
 */
#include "puzzle/PuzzleBoard.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "catalogue/LevelHelper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/storage/FileUtils.h"
#include "engine/actions/JumpTo.h"
#include "engine/base/Rect.h"
#include "engine/base/Random.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/events/TapListener.h"
#include "engine/drawing/TextureCache.h"
#include "engine/events/Touch.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/KeypadShuffle.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"

using engine::Vec2;

void PuzzleBoard::initBoard(const BoardLayout& boardLayout) {
    _layout = boardLayout;
    _answerContainer = engine::Sprite::create();
    _answerContainer->setContentSize(engine::Size(_layout.width, _layout.answerAreaHeight));
    _answerContainer->setPosition(_layout.width / 2, _layout.answerRowY);
    _answerContainer->setName("answers");
    _keypadContainer = engine::Sprite::create();
    _keypadContainer->setContentSize(engine::Size(_layout.width, _layout.keypadAreaHeight));
    _keypadContainer->setPosition(_layout.width / 2, _layout.keypadRowY);
    _keypadContainer->setName("keypad");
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
    _layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(std::move(fn))}));
}

void PuzzleBoard::runAfterOnThisBoard(float delay, std::function<void()> fn) {
    // resetBoard raises _boardNumber, so a step scheduled on board 3 finds 4 when its time comes
    // and does nothing.
    runAfter(delay, [this, shown = _boardNumber, fn = std::move(fn)] {
        if (_boardNumber == shown) fn();
    });
}

engine::Node* PuzzleBoard::slotMarker(int slot) const {
    // Markers carry their slot index as tag, set in loadAnswerFrame. The shadows in the same
    // container are added without one.
    return _answerContainer->getChildByTag(slot);
}

engine::Sprite* PuzzleBoard::stillShadow(int slot) const {
    engine::Sprite* shadow = _slotShadows[slot].get();
    // A shake cut short would otherwise leave the shadow off the slot's centre for good.
    shadow->stopAllActions();
    shadow->setPosition(_layout.slotCentreX(slot, _board.slotCount()), 0);
    return shadow;
}

std::vector<engine::RefPtr<Emoji>> PuzzleBoard::getPlacedTiles() const {
    std::vector<engine::RefPtr<Emoji>> placed;
    for (int tile : _board.placedTiles()) placed.push_back(_keypadTiles[tile]);
    return placed;
}

std::vector<int> PuzzleBoard::getSlotStates() const {
    std::vector<int> states;
    for (int s = 0; s < _board.slotCount(); ++s) states.push_back(_board.slotState(s));
    return states;
}

int PuzzleBoard::tileIndex(const Emoji* tile) const {
    auto it = std::find(_keypadTiles.begin(), _keypadTiles.end(), tile);
    return it == _keypadTiles.end() ? -1 : static_cast<int>(it - _keypadTiles.begin());
}

// Copies one way, from model to sprite, and must follow a change of the model tile. It does not
// move or scale the sprite; the caller does that.
void PuzzleBoard::mirror(int tile) {
    const BoardModel::Tile& state = _board.tiles()[tile];
    Emoji* sprite = tileSprite(tile);
    sprite->setPlaced(state.placed(), state.slot);
    sprite->setExposed(state.exposed);
    sprite->setInitialPosition(state.home);
}

void PuzzleBoard::resetBoard() {
    ++_boardNumber;
    _board = BoardModel();
    for (auto& shadow : _slotShadows) shadow->removeFromParent();
    _slotShadows.clear();
    _answerContainer->removeAllChildren();
    for (auto& tile : _keypadTiles) tile->removeFromParent();
    _keypadTiles.clear();
    _keypadContainer->removeAllChildren();
}

// Expects the state resetBoard leaves: shadows are appended, so leftovers would put slot i's
// shadow at a later index than i.
void PuzzleBoard::loadAnswerFrame(int position, bool ordered) {
    _position = position;
    _ordered = ordered;
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    const int n = catalogue->getNoOfEmojis(position);
    std::vector<BoardModel::Slot> slots;
    for (int i = 0; i < n; ++i) {
        const float x = _layout.slotCentreX(i, n);
        engine::Sprite* marker = frameSprite("emoji-spot.png");
        marker->setPosition(x, _layout.answerAreaHeight / 2);
        _answerContainer->addChild(marker, 0, i);
        // Tiles are children of the keypad container, so a slot's centre is needed in that
        // container's coordinates. The way there leads through world space, which relies on both
        // containers already standing in their final place.
        Vec2 world = _answerContainer->convertToWorldSpace(marker->getPosition());
        slots.push_back({catalogue->getEmoji(position, i), _keypadContainer->convertToNodeSpace(world)});
        engine::Sprite* shadow = frameSprite("emoji-shadow.png");
        shadow->setPosition(x, 0);
        shadow->setScale(0);
        _answerContainer->addChild(shadow);
        _slotShadows.emplace_back(shadow);
    }
    _board = BoardModel(std::move(slots), _ordered);
}

// Returns null when the picture gives no sprite, and then nothing is added. Adding the matching
// model tile is left to the caller.
Emoji* PuzzleBoard::addTileSprite(const std::string& name) {
    Emoji* tile = Emoji::create(name);
    if (!tile) return nullptr;
    tile->setScale(keypadTileScale());
    _keypadContainer->addChild(tile);
    _keypadTiles.emplace_back(tile);
    return tile;
}

void PuzzleBoard::loadEmojiKeyPad() {
    for (const std::string& name : keypadPictures(_position, engine::Random::generator())) addTileSprite(name);
    // Shuffled before the model hears of the tiles, so that addTile, called in the shuffled order,
    // gives model and sprites the same indices.
    shuffleKeypad(_keypadTiles);
    for (size_t j = 0; j < _keypadTiles.size(); ++j) {
        const Vec2 home = _layout.keypadHome(static_cast<int>(j));
        const int tile = _board.addTile(_keypadTiles[j]->getId(), home);
        _keypadTiles[j]->setPosition(home);
        mirror(tile);
    }
    addTouchEventsToEmojis();
}

std::vector<std::string> PuzzleBoard::keypadPictures(int position, std::mt19937& generator) const {
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    std::vector<std::string> pictures;
    // The answers stay fixed while keypadIndices also grows with each decoy, so a draw is told
    // what the keypad already holds.
    std::vector<int> answerIndices;
    std::vector<int> keypadIndices;
    for (int i = 0; i < catalogue->getNoOfEmojis(position); ++i) {
        pictures.push_back(catalogue->getEmoji(position, i));
        answerIndices.push_back(Emoji::indexOfName(pictures.back()));
        keypadIndices.push_back(answerIndices.back());
    }
    // A puzzle with 5 answers draws 11 decoys to reach the 16 tiles.
    while (pictures.size() < BoardLayout::kKeypadSize) {
        const int decoy = _decoyRule.draw(generator, answerIndices, keypadIndices, catalogue->getSkipList(),
                                         catalogue->getExcludedDecoys(position));
        char name[32];
        // Padded to four digits: decoy 57 becomes 0057.webp.
        std::snprintf(name, sizeof name, "%04d.webp", decoy);
        pictures.emplace_back(name);
        keypadIndices.push_back(Emoji::indexOfName(name));
    }
    return pictures;
}

void PuzzleBoard::prefetchKeypad(int position) const {
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    // Lets a caller ask for the position after the last puzzle without a check of its own.
    if (position < 0 || position >= catalogue->getTotalQuestions()) return;
    // A copy: drawing from it leaves the shared generator where it was, so the real keypad can
    // still draw these same decoys.
    std::mt19937 sameDraws = engine::Random::generator();
    for (const std::string& name : keypadPictures(position, sameDraws)) {
        engine::TextureCache::getInstance()->addImageAsync(Emoji::kFolder + name, Emoji::shownPixels(), nullptr);
    }
}

namespace {

// A saved board stands for this screen only when every tile lies on it, where it is and where
// it goes home to (a tile past the edge could never be tapped).
bool liesOnScreen(const SavedGameState& saved, const engine::Rect& screen) {
    return std::all_of(saved.tiles.begin(), saved.tiles.end(), [&](const SavedGameState::Tile& tile) {
        return screen.containsPoint(tile.position) && screen.containsPoint(tile.home);
    });
}

// A saved tile names a picture only by a plain file name of the emoji folder that exists.
bool isEmojiPicture(const std::string& id) {
    // Refuses names such as "..", while the character list below lets no slash through, so the id
    // cannot lead out of the folder.
    if (id.empty() || id[0] == '.') return false;
    for (char c : id) {
        bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                     c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return engine::FileUtils::getInstance()->isFileExist("emojis/" + id);
}

}  // namespace

bool PuzzleBoard::showSavedBoard(const SavedGameState& saved) {
    // Saved positions are in the keypad container's coordinates, so the screen's corner is brought
    // into the same space before comparing.
    const Vec2 bottomLeft = _keypadContainer->convertToNodeSpace(Vec2(0, 0));
    const engine::Rect screen(bottomLeft, engine::Size(_layout.width, _layout.height));
    if (!liesOnScreen(saved, screen)) return false;
    // The slots come from the row loadAnswerFrame built, so that must have run for the same
    // puzzle.
    std::optional<BoardModel> restored = BoardModel::fromSaved(saved, _board.slots(), _ordered, isEmojiPicture);
    if (!restored) return false;
    _board = std::move(*restored);
    for (int k = 0; k < _board.tileCount(); ++k) {
        Emoji* tile = addTileSprite(_board.tiles()[k].id);
        if (!tile) {
            // Without a sprite for every tile the board could not be shown as it is.
            for (auto& sprite : _keypadTiles) sprite->removeFromParent();
            _keypadTiles.clear();
            // Back to the bare row, as loadAnswerFrame left it, so a fresh keypad can be loaded
            // next.
            _board = BoardModel(_board.slots(), _ordered);
            return false;
        }
        // Placed tiles are not moved to their slots later on, so the saved position is what puts
        // them there. The home that mirror sets is only where they return to.
        tile->setPosition(saved.tiles[k].position);
        mirror(k);
    }
    // Gives placed tiles at once the look a flight would end in: slot size, marker hidden, shadow
    // at full scale.
    for (int tile : _board.placedTiles()) {
        const int slot = _board.tiles()[tile].slot;
        tileSprite(tile)->setScale(slotTileScale());
        if (engine::Node* marker = slotMarker(slot)) marker->setVisible(false);
        _slotShadows[slot]->setScale(1);
    }
    addTouchEventsToEmojis();
    return true;
}

void PuzzleBoard::addTouchEventsToEmojis() {
    std::vector<engine::Node*> tiles;
    for (auto& tile : _keypadTiles) tiles.push_back(tile.get());
    engine::addNodeTapListeners(tiles, {[this](engine::Touch* t, engine::Event* e) { return onEmojiTouchBegan(t, e); },
                                        [this](engine::Touch* t, engine::Event* e) { onClickEmoji(t, e); }});
}

void PuzzleBoard::removeTouchEventsFromEmojis() {
    for (auto& tile : _keypadTiles) engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(tile.get());
}

bool PuzzleBoard::onEmojiTouchBegan(engine::Touch*, engine::Event*) {
    // Checked when the touch begins; onClickEmoji does not ask again when it ends.
    return _inputReady && !_tilesLocked && ScreenState::current().openDialog() == DIALOG_NONE;
}

void PuzzleBoard::onClickEmoji(engine::Touch*, engine::Event* event) {
    auto* tile = static_cast<Emoji*>(event->getCurrentTarget());
    const int k = tileIndex(tile);
    if (k < 0 || _board.tiles()[k].exposed) return;
    if (_board.tiles()[k].placed()) {
        placeEmojiBack(tile, true, true);
    } else {
        placeEmoji(tile);
    }
}

void PuzzleBoard::placeEmoji(Emoji* tile) {
    const int s = _board.firstFreeSlot();
    if (s < 0 || !flyIntoSlot(tile, s, false)) return;
    Sounds::play("Kivo_Letter_Add");
    // Told as soon as the model's row is full, while the last tile is still in its 0.45 s flight.
    if (_board.isRowFull()) _listener.rowFilled();
}

bool PuzzleBoard::putInSlot(Emoji* tile, int s, bool exposed) {
    const int k = tileIndex(tile);
    // The model decides first, so a refused move leaves sprite, marker and running animations as
    // they were.
    if (!_board.placeAt(k, s, exposed)) return false;
    mirror(k);
    if (engine::Node* marker = slotMarker(s)) marker->setVisible(false);
    tile->stopAllActions();
    return true;
}

bool PuzzleBoard::flyIntoSlot(Emoji* tile, int s, bool exposed) {
    if (!putInSlot(tile, s, exposed)) return false;
    _inputReady = false;
    const Vec2 target = _board.slots()[s].centre;
    // A jump of 0.3 s and a small bounce of 0.15 s on the spot make 0.45 s, which is when input
    // comes back.
    tile->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::JumpTo::create(0.3f, target, 100, 1),
                                engine::ScaleTo::create(0.3f, slotTileScale())}),
         engine::JumpTo::create(0.15f, target, 40, 1)}));
    runAfter(0.45f, [this] { _inputReady = true; });
    // The pulse takes 0.2 + 3 x 0.08 = 0.44 s, so it ends just before input returns.
    stillShadow(s)->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.08f, 1),
         engine::ScaleTo::create(0.08f, 0.5f), engine::ScaleTo::create(0.08f, 1)}));
    return true;
}

// animate chooses between a 0.15 s flight and an instant return. byUser says whether this call
// handles the input pause; with false the flag is left to the caller, as exposeRandomSlot needs.
void PuzzleBoard::placeEmojiBack(Emoji* tile, bool animate, bool byUser) {
    const int k = tileIndex(tile);
    const int p = _board.sendBack(k);
    if (p < 0) return;
    mirror(k);
    if (byUser) _inputReady = false;
    const float d = animate ? 0.15f : 0;
    tile->stopAllActions();
    if (animate) {
        tile->runAction(engine::Spawn::create(
            {engine::JumpTo::create(d, tile->getInitialPosition(), 100, 1),
             engine::ScaleTo::create(d, keypadTileScale())}));
        if (byUser) runAfter(d, [this] { _inputReady = true; });
        stillShadow(p)->runAction(engine::ScaleTo::create(d, 0));
    } else {
        // Without animation everything lands at once, so nothing is left to finish later
        // (a hint that takes over right after finds the board settled).
        tile->setPosition(tile->getInitialPosition());
        tile->setScale(keypadTileScale());
        if (byUser) _inputReady = true;
        stillShadow(p)->setScale(0);
    }
    if (engine::Node* marker = slotMarker(p)) marker->setVisible(true);
    if (animate) Sounds::play("Kivo_Letter_Remove");
}

// Unlike placeEmojiBack, this leaves the sprite's place and size and the input flag alone, because
// the caller flies the tile on from there.
void PuzzleBoard::takeOutOfSlot(Emoji* tile) {
    const int k = tileIndex(tile);
    const int slot = _board.sendBack(k);
    if (slot < 0) return;
    mirror(k);
    if (engine::Node* marker = slotMarker(slot)) marker->setVisible(true);
    stillShadow(slot)->setScale(0);
}

int PuzzleBoard::dropTile(Emoji* tile) {
    const int k = tileIndex(tile);
    if (k < 0) return -1;
    // Model and sprite list lose the same index, which keeps them aligned. Later tiles move down
    // by one: after dropping tile 5, the former tile 6 is 5, so an index taken earlier no longer
    // holds.
    const int slot = _board.remove(k);
    // Set by hand, since mirror needs a model tile and this one is gone.
    tile->setPlaced(false, -1);
    _keypadTiles.erase(_keypadTiles.begin() + k);
    if (slot >= 0) {
        if (engine::Node* marker = slotMarker(slot)) marker->setVisible(true);
    }
    return slot;
}

// Tiles in slots stay visible to show the row, but they lose their tap listeners along with the
// hidden ones.
void PuzzleBoard::freezeTiles() {
    for (int k = 0; k < _board.tileCount(); ++k) {
        if (!_board.tiles()[k].placed()) tileSprite(k)->setVisible(false);
    }
    removeTouchEventsFromEmojis();
}
