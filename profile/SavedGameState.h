#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

// The half-built board kept in "savedgamestate.plist": every keypad tile in keypad order with
// where it is, where its keypad home is and the slot it sits in.
struct SavedGameState {
    static constexpr int kVersion = 3;
    static constexpr const char* kFileName = "savedgamestate.plist";

    struct Tile {
        std::string id;
        engine::Vec2 position;  // keypad-container coordinates; a slot centre when placed
        engine::Vec2 home;      // the keypad place the tile returns to
        bool exposed = false;
        bool placed = false;
        int placedPosition = -1;
    };

    // The last hint that changed this board and the settings both (see BoardHints): its
    // number, what it cost and whether it exposed a tile or removed decoys. Number 0: none.
    struct Hint {
        enum class Kind { None, Expose, Remove };
        int number = 0;
        int coins = 0;
        Kind kind = Kind::None;
    };

    int pos = 0;
    int version = kVersion;
    std::vector<Tile> tiles;
    Hint hint;

    // The property-list root: "last-saved-pos", "last-saved-ver" and "emojis" with one
    // dictionary per tile under "key0", "key1", …; a hint adds "hint-number", "hint-coins" and
    // "hint-kind" ("expose" or "remove"), which older readers pass over.
    engine::Value toValue() const;
    // Reads a root as written by toValue; missing keys read as 0, false or "" (so a file that
    // is not a saved board never matches a position and version). Tile entries stop at the
    // first missing "key%d".
    static SavedGameState fromValue(const engine::Value& root);

    // Whether the board can stand for a puzzle of these answer pictures: at most 16 tiles,
    // every tile a picture, every placed tile in a slot of the row and no two in one slot,
    // every exposed tile placed, and every answer picture on the board.
    bool fitsPuzzle(const std::vector<std::string>& answerImages,
                    const std::function<bool(const std::string&)>& isPicture) const;
};
