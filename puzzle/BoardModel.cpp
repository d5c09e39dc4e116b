#include "puzzle/BoardModel.h"

#include <algorithm>
#include <utility>

#include "puzzle/AnswerCheck.h"

BoardModel::BoardModel(std::vector<Slot> slots, bool ordered) : slots_(std::move(slots)), ordered_(ordered) {}

std::optional<BoardModel> BoardModel::fromSaved(const SavedGameState& saved, std::vector<Slot> slots, bool ordered,
                                                const std::function<bool(const std::string&)>& isPicture) {
    BoardModel board(std::move(slots), ordered);
    std::vector<std::string> answer;
    for (const Slot& slot : board.slots_) answer.push_back(slot.answer);
    if (!saved.fitsPuzzle(answer, isPicture)) return std::nullopt;
    for (const SavedGameState::Tile& tile : saved.tiles) {
        board.tiles_.push_back({tile.id, tile.home, tile.placed ? tile.placedPosition : -1, tile.exposed});
    }
    return board;
}

SavedGameState BoardModel::toSaved(int pos) const {
    SavedGameState state;
    state.pos = pos;
    for (int k = 0; k < tileCount(); ++k) {
        const Tile& tile = tiles_[k];
        state.tiles.push_back({tile.id, restingPlace(k), tile.home, tile.exposed, tile.placed(), tile.slot});
    }
    return state;
}

BoardModel::SlotState BoardModel::slotState(int slot) const {
    const int tile = tileInSlot(slot);
    if (tile < 0) return SLOT_FREE;
    return tiles_[tile].exposed ? SLOT_EXPOSED : SLOT_PLAYER;
}

int BoardModel::tileInSlot(int slot) const {
    if (!isSlot(slot)) return -1;
    for (int k = 0; k < tileCount(); ++k) {
        if (tiles_[k].slot == slot) return k;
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
    return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.placed(); }));
}

bool BoardModel::isRowRight() const {
    if (!isRowFull()) return false;
    std::vector<PlacedPicture> row;
    for (int tile : placedTiles()) row.push_back({tiles_[tile].id, tiles_[tile].slot});
    std::vector<std::string> answer;
    for (const Slot& slot : slots_) answer.push_back(slot.answer);
    return isAnswerRight(row, answer, ordered_);
}

bool BoardModel::isAnswerPicture(const std::string& id) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.answer == id; });
}

int BoardModel::answerTileFor(int slot) const {
    if (!isSlot(slot)) return -1;
    for (int k = 0; k < tileCount(); ++k) {
        if (tiles_[k].id == slots_[slot].answer && !tiles_[k].exposed) return k;
    }
    return -1;
}

engine::Vec2 BoardModel::restingPlace(int tile) const {
    const Tile& t = tiles_.at(tile);
    return t.placed() ? slots_[t.slot].centre : t.home;
}

int BoardModel::addTile(const std::string& id, const engine::Vec2& home) {
    tiles_.push_back({id, home, -1, false});
    return tileCount() - 1;
}

int BoardModel::place(int tile) {
    const int slot = firstFreeSlot();
    return placeAt(tile, slot, false) ? slot : -1;
}

bool BoardModel::placeAt(int tile, int slot, bool exposed) {
    if (!isTile(tile) || tiles_[tile].placed() || !isSlot(slot) || tileInSlot(slot) >= 0) return false;
    tiles_[tile].slot = slot;
    tiles_[tile].exposed = exposed;
    return true;
}

int BoardModel::sendBack(int tile) {
    if (!isTile(tile) || !tiles_[tile].placed() || tiles_[tile].exposed) return -1;
    return std::exchange(tiles_[tile].slot, -1);
}

int BoardModel::remove(int tile) {
    if (!isTile(tile)) return -1;
    const int slot = tiles_[tile].slot;
    tiles_.erase(tiles_.begin() + tile);
    return slot;
}
