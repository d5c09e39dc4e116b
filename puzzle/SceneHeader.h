#pragma once

#include <string>

#include "puzzle/BoardLayout.h"

namespace engine {
class Label;
class Node;
class ProgressBar;
class Sprite;
}  // namespace engine

// The header row the puzzle and help scenes share: the back arrow and the menu icon with an
// invisible touch area over each ("backArea", "menuArea"), the coin counter ("coins",
// "coinCount", between "coinSymbol" and "coinsPlus") and the level progress ("levelProgress" on
// "levelBackground") with the level circle ("levelCircle", "levelNumber"). The nodes are children of the scene's layer, which owns them.
struct SceneHeader {
    // What the two scenes draw differently on the level circle.
    struct Style {
        float levelWordSize = 12;
        float levelNumberDrop = 6;  // below the circle's centre
    };

    engine::Node* leftArea = nullptr;
    engine::Node* rightArea = nullptr;
    engine::Sprite* coinCounterBackground = nullptr;
    engine::Label* coinCounterLabel = nullptr;
    engine::Sprite* coinSymbol = nullptr;  // where the reward coin lands
    float coinCountRoom = 0;              // the width between the coin symbol and the "+"
    engine::ProgressBar* progressBar = nullptr;
    float progressBarStartX = 0;
    engine::Label* levelNumberLabel = nullptr;

    // Adds the header to `parent` at the layout's header row, the counter showing `coins` and
    // the circle the word `levelWord`.
    static SceneHeader build(engine::Node* parent, const BoardLayout& layout, const Style& style,
                             const std::string& coins, const std::string& levelWord);

    // The counter's text, shrunk when long so that it stays between the coin symbol and the
    // "+" (a balance of 2,147,483,647 fits).
    void showCoins(const std::string& coins);

    // The level number and the progress bar for a catalogue position: level p / 10 + 1, the
    // bar filled to (p mod 10 + 1) tenths, its fill seeming to grow from the left. Past the
    // last of `total` puzzles, the last level, complete.
    void showProgress(int position, int total);
};
