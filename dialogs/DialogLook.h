#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

// The common look of the dialogs: their font, colours, labels and buttons.
struct DialogLook {
    static constexpr const char* kFont = "fonts/Gotham-Rounded-Bold.ttf";
    static constexpr engine::Color3B kGreen{89, 157, 39};
    static constexpr engine::Color3B kYellow{249, 203, 3};
    // A button in this colour is disabled.
    static constexpr engine::Color3B kGrey{128, 128, 128};
    static constexpr engine::Color3B kBlack{0, 0, 0};
    static constexpr engine::Color3B kWhite{255, 255, 255};

    // A label in the common font with its text colour, anchor and position.
    static engine::Label* label(const std::string& text, float fontSize, const engine::Color3B& colour,
                                const engine::Vec2& anchor, const engine::Vec2& position);
    // A "base-button.png" nine-slice at `size`, tinted (the tint does not pass to its captions).
    static engine::Scale9Sprite* button(const engine::Size& size, const engine::Color3B& colour);
    // A localized text used as a format with one string argument, a line break: its first
    // "%s" becomes "\n". The text comes from a file, so it never reaches printf as a format.
    static std::string withLineBreak(const std::string& format);
};
