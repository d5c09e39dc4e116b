#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/LayerColor.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/DecoyRule.h"
#include "puzzle/Emoji.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The board that the puzzle scene and the help scene share: the row of answer slots, the keypad
// of 16 tiles, and the placing and sending back of tiles between them. A scene derives from it,
// says which catalogue position the board shows and how its keypad draws decoys, and judges the
// full row its own way (checkCorrectAnswer).
class PuzzleBoard : public engine::LayerColor {
public:
    enum SlotState { SLOT_FREE = 0, SLOT_PLAYER = 1, SLOT_EXPOSED = 2 };

    // What tests and the other parts of a scene read.
    const BoardLayout& getLayout() const { return layout; }
    engine::Sprite* getAnswerContainer() const { return answerContainer; }
    engine::Sprite* getKeypadContainer() const { return keypadContainer; }
    const std::vector<engine::RefPtr<Emoji>>& getKeypadTiles() const { return keypadTiles; }
    const std::vector<engine::RefPtr<Emoji>>& getPlacedTiles() const { return placedTiles; }
    const std::vector<int>& getSlotStates() const { return slotStates; }
    bool isInputReady() const { return inputReady; }
    int getPlacedCount() const { return placedCount; }

protected:
    explicit PuzzleBoard(DecoyRule rule) : decoyRule(rule) {}

    // The catalogue position whose puzzle the board shows.
    virtual int boardPosition() const = 0;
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
    // at z-order 1; the menu's choices (SlideMenu::EventType values) go to onChoice.
    void addOverlays(std::function<void(int)> onChoice);
    // Neither the slide menu nor the social overlay is open or moving: the Back key is the scene's.
    bool overlaysAtRest() const;

    // Empties the slots, the keypad and every list.
    void resetBoard();
    void loadAnswerFrame();
    void loadEmojiKeyPad();
    int getWrongEmoji();
    // A new tile on the keypad container, appended to keypadTiles, at the keypad size.
    Emoji* addKeypadTile(const std::string& name);
    void addTouchEventsToEmojis();
    void removeTouchEventsFromEmojis();

    bool onEmojiTouchBegan(engine::Touch* touch, engine::Event* event);
    void onClickEmoji(engine::Touch* touch, engine::Event* event);
    void placeEmoji(Emoji* tile);
    // The flight of a tile into slot s with its marker, shadow and input pause; the caller
    // records the placement.
    void flyIntoSlot(Emoji* tile, int s);
    void placeEmojiBack(Emoji* tile, bool animate, bool byUser);
    // Index of the first free slot; 0 when there is none.
    int getAnsAllocPosNext() const;
    void sortPlacedEmojis();
    bool isRowFull() const { return placedCount == static_cast<int>(answerImages.size()); }
    bool isRowRight(bool ordered) const;
    // The end of a puzzle: tiles not in slots are hidden and no tile takes touches any more.
    void freezeTiles();

    // Whether the touch lies inside the node's bounds (in its parent's space); false for a node
    // without a parent.
    static bool isTouchOn(const engine::Node* node, const engine::Touch* touch);
    // Whether a touch on a header area or button may start a tap: it hits the node, the node is
    // visible, input is ready and no dialog is open.
    bool isTapAllowed(const engine::Node* node, const engine::Touch* touch) const;
    // One swallowing touch listener per node, each going to this layer's onTouchBegan and
    // onTouchEnded.
    void addTapListeners(std::initializer_list<engine::Node*> nodes);
    engine::Node* slotMarker(int slot) const;
    float keypadTileScale() const;
    float slotTileScale() const;
    // Runs fn on this layer after delay seconds of virtual time.
    void runAfter(float delay, std::function<void()> fn);

    BoardLayout layout;
    DecoyRule decoyRule;
    engine::Sprite* answerContainer = nullptr;  // children of the scene, which owns them
    engine::Sprite* keypadContainer = nullptr;
    bool inputReady = false;
    int placedCount = 0;
    int lastDecoyNumber = 0;
    std::vector<std::string> answerImages;
    std::vector<engine::Vec2> slotPositions;  // keypad-container coordinates
    std::vector<int> slotStates;
    std::vector<engine::RefPtr<engine::Sprite>> slotShadows;
    std::vector<engine::RefPtr<Emoji>> keypadTiles;
    std::vector<engine::RefPtr<Emoji>> placedTiles;
};
