#pragma once

#include "puzzle/BoardLayout.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// The puzzle scene's phrase in its box ("questionBox", "question") and the ask-friends and
// use-a-hint buttons below it ("askFriends", "useHint"). The nodes are children of the scene's
// layer, which owns them.
struct QuestionRow {
    engine::Sprite* box = nullptr;
    engine::Label* phrase = nullptr;
    engine::Sprite* askFriendsButton = nullptr;
    engine::Sprite* useHintButton = nullptr;

    // Adds the row to `parent` at the layout's question and button rows, the phrase empty.
    static QuestionRow build(engine::Node* parent, const BoardLayout& layout);

    // Both buttons shown or both hidden.
    void showButtons(bool shown);
};
