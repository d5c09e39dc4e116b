// "savedgamestate.plist" as the puzzle scene reads it before trusting a restored board.
#include <string>

#include "engine/Plist.h"
#include "puzzle/SavedGameState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Value root;
    if (!engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), root)) return 0;
    SavedGameState state = SavedGameState::fromValue(root);
    state.fitsPuzzle({"1_a.png", "2_b.png", "3_c.png"}, [](const std::string& id) { return !id.empty(); });
    SavedGameState::fromValue(state.toValue());
    return 0;
}
