/*
 * Checks how a puzzle board is turned into a stored value, read back, and accepted or refused for
 * a given answer. No scene is needed: the tests start from one valid board, built afresh for each
 * use, or from values that are no board at all. Reading is tolerant and yields a state in every
 * case tried here, so it is fitsPuzzle that must turn down a board that cannot be shown.
 */
#include "profile/SavedGameState.h"

#include <gtest/gtest.h>

namespace {

// A valid board for kAnswer: 0100 in slot 0, 0300 exposed in slot 2, slot 1 empty, and 0777 as a
// picture outside the answer. A tile off the row has equal position and home, and slot -1. The
// version is left unset, so the 3 expected below comes from SavedGameState itself.
SavedGameState boardOfTwoPlaced() {
    SavedGameState state;
    state.pos = 42;
    state.tiles.push_back({"0100.webp", {216, 300}, {43.5f, 126.8f}, false, true, 0});
    state.tiles.push_back({"0200.webp", {122.5f, 47.2f}, {122.5f, 47.2f}, false, false, -1});
    state.tiles.push_back({"0300.webp", {424, 300}, {201.5f, 47.2f}, true, true, 2});
    state.tiles.push_back({"0777.webp", {280.5f, 47.2f}, {280.5f, 47.2f}, false, false, -1});
    return state;
}

const std::vector<std::string> kAnswer{"0100.webp", "0200.webp", "0300.webp"};

// Accepts every id, so that only the other rules can make a board unfit.
bool anyPicture(const std::string&) { return true; }

}  // namespace

TEST(SavedGameState, WritesTheAgreedKeysAndTypes) {
    engine::Value root = boardOfTwoPlaced().toValue();
    const engine::ValueMap& map = root.asValueMap();
    EXPECT_EQ(map.at("last-saved-pos"), engine::Value(42));
    EXPECT_EQ(map.at("last-saved-ver"), engine::Value(3));
    const engine::ValueMap& emojis = map.at("emojis").asValueMap();
    ASSERT_EQ(emojis.size(), 4u);
    const engine::ValueMap& key2 = emojis.at("key2").asValueMap();
    EXPECT_EQ(key2.at("id"), engine::Value("0300.webp"));
    // The type is checked because a whole coordinate, such as 300, must still be stored as a
    // Double and not as an integer.
    EXPECT_EQ(key2.at("x").getType(), engine::Value::Type::Double);
    EXPECT_EQ(key2.at("iY").getType(), engine::Value::Type::Double);
    EXPECT_EQ(key2.at("e"), engine::Value(true));
    EXPECT_EQ(key2.at("p"), engine::Value(true));
    EXPECT_EQ(key2.at("pP"), engine::Value(2));
    // A tile outside the row still writes its slot key, as -1, rather than leaving it out.
    EXPECT_EQ(emojis.at("key1").asValueMap().at("pP"), engine::Value(-1));
}

TEST(SavedGameState, ReadsBackWhatItWrote) {
    SavedGameState original = boardOfTwoPlaced();
    SavedGameState read = SavedGameState::fromValue(original.toValue());
    EXPECT_EQ(read.pos, 42);
    EXPECT_EQ(read.version, 3);
    // Stops here on a different count, since the loop indexes both lists. Comparing by index also
    // holds the tile order to the key numbers.
    ASSERT_EQ(read.tiles.size(), original.tiles.size());
    for (size_t k = 0; k < read.tiles.size(); ++k) {
        EXPECT_EQ(read.tiles[k].id, original.tiles[k].id);
        EXPECT_EQ(read.tiles[k].position, original.tiles[k].position);
        EXPECT_EQ(read.tiles[k].home, original.tiles[k].home);
        EXPECT_EQ(read.tiles[k].exposed, original.tiles[k].exposed);
        EXPECT_EQ(read.tiles[k].placed, original.tiles[k].placed);
        EXPECT_EQ(read.tiles[k].placedPosition, original.tiles[k].placedPosition);
    }
}

TEST(SavedGameState, SomethingThatIsNotABoardReadsAsPositionAndVersionZero) {
    // Nothing at all, a value of the wrong type, and a map whose emojis entry is a number instead
    // of a map.
    for (const engine::Value& root :
         {engine::Value(), engine::Value("text"), engine::Value(engine::ValueMap{{"emojis", engine::Value(5)}})}) {
        SavedGameState state = SavedGameState::fromValue(root);
        EXPECT_EQ(state.pos, 0);
        EXPECT_EQ(state.version, 0);
        EXPECT_TRUE(state.tiles.empty());
        EXPECT_FALSE(state.fitsPuzzle(kAnswer, anyPicture));
    }
}

TEST(SavedGameState, BoardsThatDoNotFitThePuzzle) {
    // The unspoiled board must fit, otherwise the refusals below would prove nothing about the
    // single change each case makes.
    EXPECT_TRUE(boardOfTwoPlaced().fitsPuzzle(kAnswer, anyPicture));
    struct Case {
        const char* what;
        void (*spoil)(SavedGameState&);
    };
    // With three answer pictures the slots are 0 to 2, so 3 is the first one past the row. Slot 0
    // already holds 0100 when the fourth tile is put there too, and 17 is the smallest count over
    // the limit.
    const Case cases[] = {
        {"slot past the row", [](SavedGameState& s) { s.tiles[0].placedPosition = 3; }},
        {"negative slot", [](SavedGameState& s) { s.tiles[0].placedPosition = -1; }},
        {"two tiles in a slot", [](SavedGameState& s) { s.tiles[3].placed = true; s.tiles[3].placedPosition = 0; }},
        {"exposed off the row", [](SavedGameState& s) { s.tiles[1].exposed = true; }},
        {"answer picture missing", [](SavedGameState& s) { s.tiles[1].id = "0201.webp"; }},
        {"more than 16 tiles", [](SavedGameState& s) {
             while (s.tiles.size() < 17) s.tiles.push_back({"0900.webp", {}, {}, false, false, -1});
         }},
        {"no tiles", [](SavedGameState& s) { s.tiles.clear(); }},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps one case's damage out of the next.
        SavedGameState state = boardOfTwoPlaced();
        c.spoil(state);
        EXPECT_FALSE(state.fitsPuzzle(kAnswer, anyPicture)) << c.what;
    }
    // 0777 is not part of the answer, yet its id must be a known picture too.
    EXPECT_FALSE(boardOfTwoPlaced().fitsPuzzle(
        kAnswer, [](const std::string& id) { return id != "0777.webp"; }))
        << "an id that is not a picture";
}

TEST(SavedGameState, AGapInTheTileKeysMakesTheBoardUnfit) {
    engine::Value root = boardOfTwoPlaced().toValue();
    // Edits the stored map in place, leaving key0, key2 and key3. The lost entry is 0200, an
    // answer picture, so the puzzle could not be solved from what remains.
    root.asValueMap()["emojis"].asValueMap().erase("key1");
    SavedGameState state = SavedGameState::fromValue(root);
    EXPECT_FALSE(state.fitsPuzzle(kAnswer, anyPicture));
}
