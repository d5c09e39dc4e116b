#pragma once

namespace engine {
class Node;
}  // namespace engine

// The width a text centred on the scene may take so that none of it lies under the social
// overlay's closed tabs: `sceneWidth` when the text is not beside them (or there is no overlay),
// else what the tabs leave on both sides, less a margin. `text` is measured at scale 1.
float widthClearOfTheTabs(const engine::Node* sceneLayer, const engine::Node* text, float sceneWidth);
