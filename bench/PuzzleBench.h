#pragma once

class GameScene;

// The puzzle scene as the benchmarks drive it.
namespace puzzlebench {

constexpr float kFrame = 1.0f / 60;

// A fresh game (see benchgame::prepare) showing the puzzle at `position`, one frame in.
GameScene* openPuzzle(int position = 0);
// Taps the next keypad tile every few frames, so a tile is always on its way to a slot or
// back, the way a player fills and empties the row.
void tapNextTile(GameScene* scene, int frame);

}  // namespace puzzlebench
