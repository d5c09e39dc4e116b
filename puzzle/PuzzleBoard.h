#pragma once

#include <functional>
#include <string>
#include <random>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/base/Vec2.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/BoardListener.h"
#include "puzzle/BoardModel.h"
#include "puzzle/DecoyRule.h"
#include "puzzle/Emoji.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

// The board that the puzzle scene and the help scene hold: the row of answer slots, the keypad
// of 16 tiles, and the placing and sending back of tiles between them. What the board holds is
// its BoardModel; the tile sprites, the slot markers and the shadows only show it. The scene
// says which catalogue position the board shows, how its keypad draws decoys, whether the row
// counts in order and when its tiles are locked; the board tells it when a tap fills the row
// (BoardListener). Its two containers and their tiles are children of the scene's layer, on
// which its timed steps run too.
class PuzzleBoard {
public:
    using SlotState = BoardModel::SlotState;
    static constexpr SlotState SLOT_FREE = BoardModel::SLOT_FREE;
    static constexpr SlotState SLOT_PLAYER = BoardModel::SLOT_PLAYER;
    static constexpr SlotState SLOT_EXPOSED = BoardModel::SLOT_EXPOSED;

    PuzzleBoard(engine::Node* sceneLayer, DecoyRule rule, BoardListener& listener)
        : _layer(sceneLayer), _decoyRule(rule), _listener(listener) {}
    PuzzleBoard(const PuzzleBoard&) = delete;
    PuzzleBoard& operator=(const PuzzleBoard&) = delete;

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

    // Whether taps are taken now: false while a tile flies and while the scene judges or waits.
    bool isInputReady() const { return _inputReady; }
    void setInputReady(bool ready) { _inputReady = ready; }
    // Locked tiles take no touch (the scene waits for continue), whatever else allows it.
    void setTilesLocked(bool locked) { _tilesLocked = locked; }

    // Reads the layout for the running screen class and makes the two containers; the scene
    // adds them where its drawing order wants them.
    void initBoard(const BoardLayout& boardLayout);

    // Empties the slots, the keypad and the board.
    void resetBoard();
    // The row of slots for the puzzle at a catalogue position, counted in order or not; the
    // keypad and a saved board that follow are that puzzle's.
    void loadAnswerFrame(int position, bool ordered);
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

    // A tap that ended on a tile: a keypad tile flies into the first free slot, a placed one
    // goes home; an exposed tile stays.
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

    engine::Node* slotMarker(int slot) const;
    float keypadTileScale() const;
    float slotTileScale() const;
    // Runs fn on the scene's layer after delay seconds of virtual time.
    void runAfter(float delay, std::function<void()> fn);
    // The same, but only while the board on screen is still the one shown now.
    void runAfterOnThisBoard(float delay, std::function<void()> fn);

private:
    // A tile sprite at the keypad size on the keypad container, appended to keypadTiles.
    Emoji* addTileSprite(const std::string& name);
    // Sets the sprite's placed, exposed and home members from its board tile.
    void mirror(int tile);
    // Whether a touch on a tile may start a tap there: input is ready, the tiles are not locked
    // and no dialog is open.
    bool onEmojiTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Node* _layer;
    BoardLayout _layout;
    DecoyRule _decoyRule;
    BoardListener& _listener;
    int _position = 0;
    bool _ordered = true;
    bool _tilesLocked = false;
    engine::Sprite* _answerContainer = nullptr;  // children of the scene, which owns them
    engine::Sprite* _keypadContainer = nullptr;
    bool _inputReady = false;
    BoardModel _board;
    // Counts the boards shown, so a delayed step can tell the board it was meant for.
    int _boardNumber = 0;
    std::vector<engine::RefPtr<engine::Sprite>> _slotShadows;
    // One sprite per board tile, in the same order.
    std::vector<engine::RefPtr<Emoji>> _keypadTiles;
};
