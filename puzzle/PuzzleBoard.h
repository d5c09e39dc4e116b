#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <random>
#include <vector>

#include "engine/nodes/LayerColor.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/base/Vec2.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/BoardModel.h"
#include "puzzle/DecoyRule.h"
#include "puzzle/Emoji.h"
#include "scenes/SlideMenu.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The board that the puzzle scene and the help scene share: the row of answer slots, the keypad
// of 16 tiles, and the placing and sending back of tiles between them. What the board holds is
// its BoardModel; the tile sprites, the slot markers and the shadows only show it. A scene
// derives from it, says which catalogue position the board shows, how its keypad draws decoys and
// whether the row counts in order, and judges the full row its own way (checkCorrectAnswer).
class PuzzleBoard : public engine::LayerColor {
public:
    using SlotState = BoardModel::SlotState;
    static constexpr SlotState SLOT_FREE = BoardModel::SLOT_FREE;
    static constexpr SlotState SLOT_PLAYER = BoardModel::SLOT_PLAYER;
    static constexpr SlotState SLOT_EXPOSED = BoardModel::SLOT_EXPOSED;

    // What tests and the other parts of a scene read.
    const BoardLayout& getLayout() const { return _layout; }
    const BoardModel& getBoard() const { return _board; }
    engine::Sprite* getAnswerContainer() const { return _answerContainer; }
    engine::Sprite* getKeypadContainer() const { return _keypadContainer; }
    // The tile sprites, in the board's keypad order.
    const std::vector<engine::RefPtr<Emoji>>& getKeypadTiles() const { return _keypadTiles; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getSlotShadows() const { return _slotShadows; }
    // The sprites of the tiles in slots, in slot order.
    std::vector<engine::RefPtr<Emoji>> getPlacedTiles() const;
    // Per slot: SLOT_FREE, SLOT_PLAYER or SLOT_EXPOSED.
    std::vector<int> getSlotStates() const;
    int getPlacedCount() const { return _board.placedCount(); }
    bool isInputReady() const { return _inputReady; }

protected:
    explicit PuzzleBoard(DecoyRule rule) : _decoyRule(rule) {}

    // The catalogue position whose puzzle the board shows.
    virtual int boardPosition() const = 0;
    // Whether a full row must hold each slot's own picture (else any answer picture will do).
    virtual bool isAnswerOrdered() const = 0;
    // Judges the row after every placement.
    virtual void checkCorrectAnswer() = 0;
    // A further condition for a tile to take a touch (beyond being hit, visible, input ready
    // and no dialog open).
    virtual bool tileTouchAllowed() const { return true; }

    // Reads the layout for the running screen class and makes the two containers; the scene
    // adds them where its drawing order wants them.
    void initBoard(const BoardLayout& boardLayout);

    // The sky gradient behind the upper two thirds of the screen.
    void addBackground();
    // Key releases go to this layer's onKeyReleased for as long as it lives.
    void addKeyListener();
    // The social overlay ("socialMenu") and the slide menu with drag allowed ("slideMenu"), both
    // at z-order 1; the menu's choices go to onChoice.
    void addOverlays(std::function<void(SlideMenu::EventType)> onChoice);
    // Neither the slide menu nor the social overlay is open or moving: the Back key is the scene's.
    bool overlaysAtRest() const;

    // Empties the slots, the keypad and the board.
    void resetBoard();
    void loadAnswerFrame();
    void loadEmojiKeyPad();
    // The pictures of a position's keypad before the shuffle: its answers, then the decoys that
    // `generator` draws.
    std::vector<std::string> keypadPictures(int position, std::mt19937& generator) const;
    // Starts decoding in the background the pictures of a position's keypad (its answers, and
    // the decoys the shared generator will draw unless something else draws from it first), so
    // that showing that puzzle finds them decoded.
    void prefetchKeypad(int position) const;
    // Shows a saved board in place of a fresh keypad: a tile sprite for each of its tiles, at the
    // saved positions. False, and nothing shown, when the record does not fit the row built by
    // loadAnswerFrame or puts a tile off the screen.
    bool showSavedBoard(const SavedGameState& saved);
    void addTouchEventsToEmojis();
    void removeTouchEventsFromEmojis();

    bool onEmojiTouchBegan(engine::Touch* touch, engine::Event* event);
    void onClickEmoji(engine::Touch* touch, engine::Event* event);
    void placeEmoji(Emoji* tile);
    // A keypad tile into a free slot, as the player's or exposed by a hint: the slot's marker hides
    // and the tile's animations stop, for the caller to move it there. False when the board
    // refuses the move.
    bool putInSlot(Emoji* tile, int s, bool exposed);
    // The same with the flight of placing a tile (jump, shadow pulse and input pause).
    bool flyIntoSlot(Emoji* tile, int s, bool exposed);
    void placeEmojiBack(Emoji* tile, bool animate, bool byUser);
    // A tile the player placed leaves its slot where it is, without moving: the slot's marker
    // shows again and its shadow goes.
    void takeOutOfSlot(Emoji* tile);
    // Takes a tile off the board, showing the marker of the slot it sat in; that slot, or -1. The
    // sprite stays with whoever holds it (a vanishing animation).
    int dropTile(Emoji* tile);
    // The end of a puzzle: tiles not in slots are hidden and no tile takes touches any more.
    void freezeTiles();

    // The sprite of a board tile, and the board tile of a sprite (-1 when it is not on the board).
    Emoji* tileSprite(int tile) const { return _keypadTiles[tile].get(); }
    int tileIndex(const Emoji* tile) const;
    // The slot's shadow with its animations stopped, back under the slot's centre.
    engine::Sprite* stillShadow(int slot) const;

    // Whether a touch on a header area or button may start a tap: it hits the node (which a
    // hidden node never is), input is ready and no dialog is open.
    bool isTapAllowed(const engine::Node* node, const engine::Touch* touch) const;
    // One swallowing touch listener per node, each going to this layer's onTouchBegan and
    // onTouchEnded.
    void addTapListeners(const std::vector<engine::Node*>& nodes);
    engine::Node* slotMarker(int slot) const;
    float keypadTileScale() const;
    float slotTileScale() const;
    // Runs fn on this layer after delay seconds of virtual time.
    void runAfter(float delay, std::function<void()> fn);
    // The same, but only while the board on screen is still the one shown now.
    void runAfterOnThisBoard(float delay, std::function<void()> fn);

    BoardLayout _layout;
    DecoyRule _decoyRule;
    engine::Sprite* _answerContainer = nullptr;  // children of the scene, which owns them
    engine::Sprite* _keypadContainer = nullptr;
    bool _inputReady = false;
    BoardModel _board;
    // Counts the boards shown, so a delayed step can tell the board it was meant for.
    int _boardNumber = 0;
    std::vector<engine::RefPtr<engine::Sprite>> _slotShadows;
    // One sprite per board tile, in the same order.
    std::vector<engine::RefPtr<Emoji>> _keypadTiles;

private:
    // A tile sprite at the keypad size on the keypad container, appended to keypadTiles.
    Emoji* addTileSprite(const std::string& name);
    // Sets the sprite's placed, exposed and home members from its board tile.
    void mirror(int tile);
};
