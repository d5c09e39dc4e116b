/*
 * Turns a saved board into a property-list value and back, and judges whether a board read this
 * way can stand for a given puzzle. Writing and reading share the root key names below, while the
 * short keys inside a tile's dictionary are spelled out on both sides and have to be changed
 * together. fromValue takes what it finds and leaves defaults for the rest; it judges neither
 * position nor version. A caller therefore needs fitsPuzzle before it relies on the tiles' slots.
 */
#include "profile/SavedGameState.h"

#include <algorithm>

namespace {

const char* const kPosKey = "last-saved-pos";
const char* const kVersionKey = "last-saved-ver";
const char* const kTilesKey = "emojis";
const char* const kHintNumberKey = "hint-number";
const char* const kHintCoinsKey = "hint-coins";
const char* const kHintKindKey = "hint-kind";

const char* kindName(SavedGameState::Hint::Kind kind) {
    switch (kind) {
        case SavedGameState::Hint::Kind::Expose: return "expose";
        case SavedGameState::Hint::Kind::Remove: return "remove";
        default: return "";
    }
}

std::string tileKey(size_t k) {
    return "key" + std::to_string(k);
}

// The null value is static because a reference to it is handed out. A reference to a found entry
// belongs to the map and must not outlast it.
const engine::Value& member(const engine::ValueMap& map, const char* key) {
    static const engine::Value none;
    auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

}  // namespace

engine::Value SavedGameState::toValue() const {
    engine::ValueMap emojis;
    for (size_t k = 0; k < tiles.size(); ++k) {
        const Tile& tile = tiles[k];
        emojis[tileKey(k)] = engine::ValueMap{
            {"id", engine::Value(tile.id)},
            {"x", engine::Value(static_cast<double>(tile.position.x))},
            {"y", engine::Value(static_cast<double>(tile.position.y))},
            {"iX", engine::Value(static_cast<double>(tile.home.x))},
            {"iY", engine::Value(static_cast<double>(tile.home.y))},
            {"e", engine::Value(tile.exposed)},
            {"p", engine::Value(tile.placed)},
            {"pP", engine::Value(tile.placedPosition)},
        };
    }
    engine::ValueMap root{
        {kTilesKey, engine::Value(std::move(emojis))},
        {kPosKey, engine::Value(pos)},
        {kVersionKey, engine::Value(version)},
    };
    // Without a hint the three keys stay out of the record, and reading it back gives number 0 and
    // Kind::None again.
    if (hint.number > 0) {
        root[kHintNumberKey] = engine::Value(hint.number);
        root[kHintCoinsKey] = engine::Value(hint.coins);
        root[kHintKindKey] = engine::Value(kindName(hint.kind));
    }
    return root;
}

SavedGameState SavedGameState::fromValue(const engine::Value& root) {
    const engine::ValueMap& map = root.asValueMap();
    SavedGameState state;
    state.pos = member(map, kPosKey).asInt();
    state.version = member(map, kVersionKey).asInt();
    state.hint.number = member(map, kHintNumberKey).asInt();
    state.hint.coins = member(map, kHintCoinsKey).asInt();
    const std::string kind = member(map, kHintKindKey).asString();
    // An absent or unknown name matches neither kind, so the hint keeps its default, None.
    for (auto each : {Hint::Kind::Expose, Hint::Kind::Remove})
        if (kind == kindName(each)) state.hint.kind = each;
    const engine::ValueMap& emojis = member(map, kTilesKey).asValueMap();
    // Tiles are looked up by number instead of walking the map, so they come back in keypad order
    // however the map orders its keys.
    for (size_t k = 0;; ++k) {
        auto it = emojis.find(tileKey(k));
        if (it == emojis.end()) break;
        const engine::ValueMap& entry = it->second.asValueMap();
        Tile tile;
        tile.id = member(entry, "id").asString();
        tile.position = {member(entry, "x").asFloat(), member(entry, "y").asFloat()};
        tile.home = {member(entry, "iX").asFloat(), member(entry, "iY").asFloat()};
        tile.exposed = member(entry, "e").asBool();
        tile.placed = member(entry, "p").asBool();
        const engine::Value& slot = member(entry, "pP");
        // A missing slot would read as 0, which is a real slot, so it becomes -1 here.
        tile.placedPosition = slot.isNull() ? -1 : slot.asInt();
        state.tiles.push_back(std::move(tile));
    }
    // Entries beyond a gap cannot be told from garbage; a board with a gap does not fit.
    if (state.tiles.size() != emojis.size()) state.tiles.clear();
    return state;
}

bool SavedGameState::fitsPuzzle(const std::vector<std::string>& answerImages,
                                const std::function<bool(const std::string&)>& isPicture) const {
    if (tiles.empty() || tiles.size() > 16) return false;
    const int slots = static_cast<int>(answerImages.size());
    std::vector<bool> taken(slots, false);
    for (const Tile& tile : tiles) {
        if (!isPicture(tile.id)) return false;
        if (tile.exposed && !tile.placed) return false;
        if (!tile.placed) continue;
        // The range check has to come before the slot is used as an index into taken.
        if (tile.placedPosition < 0 || tile.placedPosition >= slots) return false;
        if (taken[tile.placedPosition]) return false;
        taken[tile.placedPosition] = true;
    }
    // Every answer picture must be on the board, as often as the answer uses it, or the
    // puzzle could never be solved.
    for (const std::string& image : answerImages) {
        // For the answers A, A, B the board needs at least two tiles of A; extra tiles are decoys
        // and do no harm.
        auto needed = std::count(answerImages.begin(), answerImages.end(), image);
        auto present = std::count_if(tiles.begin(), tiles.end(),
                                     [&](const Tile& tile) { return tile.id == image; });
        if (present < needed) return false;
    }
    return true;
}
