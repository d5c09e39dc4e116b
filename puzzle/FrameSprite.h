#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// A sprite of a sprite-sheet frame, or an empty sprite when the sheet lacks the frame, so a
// missing picture leaves a blank instead of a hole in the scene graph.
engine::Sprite* frameSprite(const std::string& frameName);
