#pragma once

namespace engine {
class Scene;
}

// A new puzzle scene, as the home scene's play button opens it. The puzzle above the scenes
// defines it (GameScene), so the home scene can open the puzzle without including it.
engine::Scene* createPuzzleScene();
