/*
 * Keeps the state of one puzzle board and decides which moves are legal. The only record of
 * occupancy is each tile's slot field; the tile in a slot, the free slots and the placed count are
 * worked out from it on demand, so no second table has to be kept in step. Judging hands the row
 * to isAnswerRight, and saving and restoring go through SavedGameState.
 */
#include "puzzle/BoardModel.h"

#include <algorithm>
#include <utility>

#include "puzzle/AnswerCheck.h"

BoardModel::BoardModel(std::vector<Slot> slots, bool ordered) : _slots(std::move(slots)), _ordered(ordered) {}

std::optional<BoardModel> BoardModel::fromSaved(const SavedGameState& saved, std::vector<Slot> slots, bool ordered,
                                                const std::function<bool(const std::string&)>& isPicture) {
    BoardModel board(std::move(slots), ordered);
    std::vector<std::string> answer;
    for (const Slot& slot : board._slots) answer.push_back(slot.answer);
    // Checked before any tile is copied, so an unfit record never yields a half-filled board.
    if (!saved.fitsPuzzle(answer, isPicture)) return std::nullopt;
    for (const SavedGameState::Tile& tile : saved.tiles) {
        // The saved resting place is not copied, since restingPlace derives it. An unplaced tile
        // gets -1 whatever position its record holds.
        board._tiles.push_back({tile.id, tile.home, tile.placed ? tile.placedPosition : -1, tile.exposed});
    }
    return board;
}

SavedGameState BoardModel::toSaved(int pos) const {
    SavedGameState state;
    state.pos = pos;
    for (int k = 0; k < tileCount(); ++k) {
        const Tile& tile = _tiles[k];
        // restingPlace does not depend on the sprites, so a save made in mid-flight records where
        // the tile is going.
        state.tiles.push_back({tile.id, restingPlace(k), tile.home, tile.exposed, tile.placed(), tile.slot});
    }
    return state;
}

BoardModel::SlotState BoardModel::slotState(int slot) const {
    const int tile = tileInSlot(slot);
    if (tile < 0) return SLOT_FREE;
    return _tiles[tile].exposed ? SLOT_EXPOSED : SLOT_PLAYER;
}

int BoardModel::tileInSlot(int slot) const {
    if (!isSlot(slot)) return -1;
    for (int k = 0; k < tileCount(); ++k) {
        if (_tiles[k].slot == slot) return k;
    }
    return -1;
}

int BoardModel::firstFreeSlot() const {
    for (int s = 0; s < slotCount(); ++s) {
        if (tileInSlot(s) < 0) return s;
    }
    return -1;
}

std::vector<int> BoardModel::openSlots() const {
    std::vector<int> open;
    for (int s = 0; s < slotCount(); ++s) {
        // Slots the player filled count as open, because a hint may still send their tiles back.
        if (slotState(s) != SLOT_EXPOSED) open.push_back(s);
    }
    return open;
}

std::vector<int> BoardModel::placedTiles() const {
    std::vector<int> placed;
    for (int s = 0; s < slotCount(); ++s) {
        if (const int tile = tileInSlot(s); tile >= 0) placed.push_back(tile);
    }
    return placed;
}

int BoardModel::placedCount() const {
    return static_cast<int>(std::count_if(_tiles.begin(), _tiles.end(), [](const Tile& t) { return t.placed(); }));
}

bool BoardModel::isRowRight() const {
    // isAnswerRight looks only at the tiles it is given, so a part-filled row must be turned away
    // here.
    if (!isRowFull()) return false;
    std::vector<PlacedPicture> row;
    for (int tile : placedTiles()) row.push_back({_tiles[tile].id, _tiles[tile].slot});
    std::vector<std::string> answer;
    for (const Slot& slot : _slots) answer.push_back(slot.answer);
    return isAnswerRight(row, answer, _ordered);
}

bool BoardModel::isAnswerPicture(const std::string& id) const {
    return std::any_of(_slots.begin(), _slots.end(), [&](const Slot& slot) { return slot.answer == id; });
}

int BoardModel::answerTileFor(int slot) const {
    if (!isSlot(slot)) return -1;
    for (int k = 0; k < tileCount(); ++k) {
        // A tile the player has placed still qualifies, even in another slot; the caller has to
        // take it out before placing it again.
        if (_tiles[k].id == _slots[slot].answer && !_tiles[k].exposed) return k;
    }
    return -1;
}

engine::Vec2 BoardModel::restingPlace(int tile) const {
    const Tile& t = _tiles.at(tile);
    return t.placed() ? _slots[t.slot].centre : t.home;
}

int BoardModel::addTile(const std::string& id, const engine::Vec2& home) {
    _tiles.push_back({id, home, -1, false});
    return tileCount() - 1;
}

int BoardModel::place(int tile) {
    const int slot = firstFreeSlot();
    // A full row gives slot -1, which placeAt refuses through isSlot, so it needs no test here.
    return placeAt(tile, slot, false) ? slot : -1;
}

bool BoardModel::placeAt(int tile, int slot, bool exposed) {
    // These tests keep one tile to a slot and one slot to a tile.
    if (!isTile(tile) || _tiles[tile].placed() || !isSlot(slot) || tileInSlot(slot) >= 0) return false;
    _tiles[tile].slot = slot;
    _tiles[tile].exposed = exposed;
    return true;
}

int BoardModel::sendBack(int tile) {
    if (!isTile(tile) || !_tiles[tile].placed() || _tiles[tile].exposed) return -1;
    return std::exchange(_tiles[tile].slot, -1);
}

int BoardModel::remove(int tile) {
    if (!isTile(tile)) return -1;
    const int slot = _tiles[tile].slot;
    // Slots are stored in the tiles themselves, so the others need no repair, but higher indices
    // held by a caller are now off by one.
    _tiles.erase(_tiles.begin() + tile);
    return slot;
}
