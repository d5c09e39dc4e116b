#pragma once

// What a board reports to the scene that holds it. The board calls nothing else of the scene:
// the scene tells the board what it needs (the puzzle to show, whether its tiles are locked).
class BoardListener {
public:
    virtual ~BoardListener() = default;

    // The player's tap has filled the row's last free slot; the tile is on its way there.
    virtual void rowFilled() = 0;
};
