#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/text/TextRasterizer.h"
#include "engine/base/Vec2.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The node makers the social overlay's tabs share.
namespace socialui {

// A frame of the loaded sprite sheets; an empty sprite when the frame is missing, so a list
// never breaks on a missing picture.
engine::Sprite* frameSprite(const std::string& frame);
// A frame tinted with `color` whose tint stays off its children (a white caption stays white).
engine::Sprite* tintedFrameSprite(const std::string& frame, const engine::Color3B& color);
// A label in the overlay's font, tinted `color`.
engine::Label* label(const std::string& text, float fontSize, const engine::Color3B& color, const engine::Vec2& anchor,
                     float maxLineWidth = 0, engine::TextAlignment alignment = engine::TextAlignment::Left);

// How wide a text is drawn in the overlay's font at that size, units.
float textWidth(const std::string& text, float fontSize);

}  // namespace socialui
