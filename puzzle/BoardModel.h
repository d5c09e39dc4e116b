#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "profile/SavedGameState.h"

// What a puzzle board holds, without any drawing: the row of answer slots with the picture each
// expects, and the keypad's tiles in keypad order with their keypad place, the slot they sit in
// and whether a hint exposed them. Every move goes through here and the tile sprites only mirror
// it, so the slots, the tiles and the number of placed tiles cannot disagree.
//
// Tiles are named by their index in keypad order; removing a tile moves the later ones down by
// one. A move that the board does not allow changes nothing and says so.
class BoardModel {
public:
    enum SlotState { SLOT_FREE = 0, SLOT_PLAYER = 1, SLOT_EXPOSED = 2 };

    struct Slot {
        std::string answer;   // the picture the slot expects
        engine::Vec2 centre;  // where a tile in the slot rests, in keypad-container coordinates
    };

    struct Tile {
        std::string id;        // the picture's file name
        engine::Vec2 home;     // its keypad place, in keypad-container coordinates
        int slot = -1;         // the slot it sits in; -1 on the keypad
        bool exposed = false;  // put into its slot by a hint, and never moved again

        bool placed() const { return slot >= 0; }
    };

    BoardModel() = default;
    // An empty keypad under a row of slots, judged slot by slot when ordered, else by pictures.
    BoardModel(std::vector<Slot> slots, bool ordered);

    // A saved board for this row, or nothing when the record cannot stand for it (see
    // SavedGameState::fitsPuzzle; isPicture tells whether a tile's picture exists).
    static std::optional<BoardModel> fromSaved(const SavedGameState& saved, std::vector<Slot> slots, bool ordered,
                                               const std::function<bool(const std::string&)>& isPicture);
    // The record of this board for a position, every tile where it comes to rest.
    SavedGameState toSaved(int pos) const;

    const std::vector<Slot>& slots() const { return _slots; }
    const std::vector<Tile>& tiles() const { return _tiles; }
    int slotCount() const { return static_cast<int>(_slots.size()); }
    int tileCount() const { return static_cast<int>(_tiles.size()); }
    bool isOrdered() const { return _ordered; }

    SlotState slotState(int slot) const;
    // The tile in the slot; -1 when the slot is free (or there is no such slot).
    int tileInSlot(int slot) const;
    // The lowest free slot; -1 when every slot holds a tile.
    int firstFreeSlot() const;
    // The slots that no hint has filled, in slot order.
    std::vector<int> openSlots() const;
    // The tiles in slots, in slot order.
    std::vector<int> placedTiles() const;
    int placedCount() const;
    // A row of no slots (a puzzle that could not be read) is never full, so never judged.
    bool isRowFull() const { return slotCount() > 0 && placedCount() == slotCount(); }
    // A full row that answers the puzzle.
    bool isRowRight() const;
    bool isAnswerPicture(const std::string& id) const;
    // The first tile in keypad order showing the slot's answer that no hint has placed; -1 when none.
    int answerTileFor(int slot) const;
    // Where the tile comes to rest: its slot's centre, or its keypad place.
    engine::Vec2 restingPlace(int tile) const;

    // A new tile at the end of the keypad; its index.
    int addTile(const std::string& id, const engine::Vec2& home);
    // Keypad tile into the lowest free slot: that slot, or -1 (the row is full or the tile placed).
    int place(int tile);
    // Keypad tile into a free slot, as the player's or exposed by a hint.
    bool placeAt(int tile, int slot, bool exposed);
    // A tile the player placed back to the keypad: the slot it left, or -1 (on the keypad or exposed).
    int sendBack(int tile);
    // Takes a tile off the board for good: the slot it left, or -1 when it sat on the keypad.
    int remove(int tile);

private:
    bool isTile(int tile) const { return tile >= 0 && tile < tileCount(); }
    bool isSlot(int slot) const { return slot >= 0 && slot < slotCount(); }

    std::vector<Slot> _slots;
    std::vector<Tile> _tiles;
    bool _ordered = true;
};
