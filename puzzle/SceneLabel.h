#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Vec2.h"

namespace engine {
class Label;
}  // namespace engine

// The phrase's colour, dark blue on the question box and on the pale sky.
constexpr engine::Color3B kQuestionColour{4, 66, 89};

// A text of the puzzle scene in the game's rounded bold font, anchored at `anchor`.
engine::Label* sceneLabel(const std::string& text, float size, const engine::Vec2& anchor);
