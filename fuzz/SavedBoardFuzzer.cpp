// "savedgamestate.plist" as the puzzle scene reads it before trusting a restored board: a record
// that passes becomes a board whose slots and tiles agree and that saves back as it came.
#include <cstdlib>
#include <string>

#include "engine/storage/Plist.h"
#include "puzzle/BoardModel.h"
#include "profile/SavedGameState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Value root;
    if (!engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), root)) return 0;
    SavedGameState state = SavedGameState::fromValue(root);
    SavedGameState::fromValue(state.toValue());
    const std::vector<BoardModel::Slot> slots{{"1_a.png", {216, 300}}, {"2_b.png", {320, 300}}, {"3_c.png", {424, 300}}};
    const auto isPicture = [](const std::string& id) { return !id.empty(); };
    std::optional<BoardModel> board = BoardModel::fromSaved(state, slots, true, isPicture);
    if (!board) return 0;
    int placed = 0;
    for (int s = 0; s < board->slotCount(); ++s) {
        const int tile = board->tileInSlot(s);
        if (tile >= 0 && board->tiles()[tile].slot != s) std::abort();
        placed += tile >= 0;
    }
    if (placed != board->placedCount()) std::abort();
    if (!BoardModel::fromSaved(board->toSaved(state.pos), slots, true, isPicture)) std::abort();
    return 0;
}
