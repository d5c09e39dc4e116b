#include "PuzzleSceneTest.h"

namespace {

// The shadow under a slot, drawn centred under it in the answer container.
const engine::Node* shadowOf(const GameScene* game, int slot) { return game->board().getSlotShadows()[slot].get(); }

}  // namespace

TEST_F(PuzzleSceneTest, AShakeCutShortByATapLeavesTheSlotsShadowCentred) {
    startAt(2);
    GameScene* game = openScene();
    const Puzzle puzzle = fixturePuzzle(2);
    place(puzzle.images[1]);
    place(puzzle.images[0]);
    tap(centreOf(tile(puzzle.images[2])));  // a full row in the wrong order: it shakes from 0.45 s
    advance(0.6f);                           // halfway back from the shake's left end
    const float centre = game->board().getLayout().slotCentreX(0, 3);
    ASSERT_NE(shadowOf(game, 0)->getPositionX(), centre) << "the tap must land during the shake";
    tap(centreOf(tile(puzzle.images[1], true)));
    advance(0.5f);
    place(puzzle.images[1]);  // back into the slot it left
    advance(1.0f);
    EXPECT_FLOAT_EQ(shadowOf(game, 0)->getPositionX(), centre);
    EXPECT_FLOAT_EQ(shadowOf(game, 0)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(shadowOf(game, 0)->getScale(), 1);
}
