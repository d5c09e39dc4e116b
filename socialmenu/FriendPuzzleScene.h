#pragma once

#include <string>

namespace engine {
class Scene;
}

// Why the help scene was opened: a friend asked for help with a puzzle, or a friend solved the
// player's puzzle.
enum HELP_ACTION {
    SOLVE_FOR_FRIEND = 0,
    VIEW_FRIEND_SOLUTION = 1,
};

// A friend's puzzle in a new help scene, as a message of the overlay opens it; null when it
// cannot be built. The help folder above the overlay defines it (HelpScene), so the overlay can
// open the scene without including it.
engine::Scene* createFriendPuzzleScene(HELP_ACTION mode, int level, const std::string& friendId,
                                       const std::string& messageId);
