/*
 * Makes labels and tinted, resizable buttons in one common style, and prepares text templates for
 * display.
 */
#include "dialogs/DialogLook.h"

#include "engine/text/Label.h"
#include "engine/nodes/Scale9Sprite.h"

engine::Label* DialogLook::label(const std::string& text, float fontSize, const engine::Color3B& colour,
                                 const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize);
    label->setTextColor(engine::Color4B(colour, 255));
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// Returns null when the picture is missing, so callers must check.
engine::Scale9Sprite* DialogLook::button(const engine::Size& size, const engine::Color3B& colour) {
    engine::Scale9Sprite* button =
        engine::Scale9Sprite::createWithSpriteFrameName("base-button.png", engine::Rect(10, 10, 180, 30));
    if (!button) return nullptr;
    button->setPreferredSize(size);
    button->setColor(colour);
    return button;
}

// Only the first "%s" becomes a line break: "A%sB%s" gives A and "B%s" on two lines. Text without
// one comes back unchanged.
std::string DialogLook::withLineBreak(const std::string& format) {
    std::string text = format;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, "\n");
    return text;
}
