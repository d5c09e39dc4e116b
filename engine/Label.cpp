/*
 * Shows a text as one textured quad. The setters change the stored text or style and rasterize
 * again at once, so several changes in a row cost several renders. Rendering sets the content size
 * to the text box alone, while the picture may be larger to hold shadow or glow, and draw places
 * it by the rectangle kept from the last render.
 */
#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Quad.h"

namespace engine {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                            TextAlignment alignment) {
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFile, fontSize, maxLineWidth, alignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                        TextAlignment alignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _text = text;
    _fontFile = fontFile;
    _style.fontFile = FileUtils::getInstance()->fullPathForFilename(fontFile);
    _style.fontSize = fontSize;
    _style.maxLineWidth = maxLineWidth;
    _style.alignment = alignment;
    // A font that can't be opened does not make init fail: the label exists, with no texture and
    // zero size.
    render();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again is free; the other setters render even when the value is
    // unchanged.
    if (text == _text) return;
    _text = text;
    render();
}

void Label::setTextColor(const Color4B& color) {
    _style.textColor = {color.r, color.g, color.b, color.a};
    render();
}

Color4B Label::getTextColor() const {
    const auto& c = _style.textColor;
    return Color4B(c[0], c[1], c[2], c[3]);
}

void Label::setAlignment(TextAlignment alignment) {
    _style.alignment = alignment;
    render();
}

void Label::setMaxLineWidth(float width) {
    _style.maxLineWidth = width;
    render();
}

void Label::setFontSize(float size) {
    _style.fontSize = size;
    render();
}

void Label::enableShadow(const Color4B& color, const Size& offset, float blur) {
    _style.shadow = TextStyle::Shadow{{color.r, color.g, color.b, color.a}, offset.width, offset.height, blur};
    render();
}

void Label::enableOutline(const Color4B& color, float width) {
    _style.outline = TextStyle::Outline{{color.r, color.g, color.b, color.a}, width};
    render();
}

void Label::enableGlow(const Color4B& color) {
    _style.glow = TextStyle::Glow{{color.r, color.g, color.b, color.a}};
    render();
}

void Label::disableEffects() {
    // All three effects are cleared before a single render.
    _style.shadow.reset();
    _style.outline.reset();
    _style.glow.reset();
    render();
}

void Label::render() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    _style.pixelsPerUnit = scale;
    auto text = _style.fontFile.empty() ? std::nullopt : TextRasterizer::rasterize(_text, _style);
    if (!text) {
        _texture = nullptr;
        _lineCount = 0;
        setContentSize(Size());
        return;
    }
    _lineCount = text->lineCount;
    setContentSize(Size(text->contentWidth / scale, text->contentHeight / scale));
    // Image rows run down while node coordinates run up, so the rectangle starts from the margin
    // below the content. An image 50 pixels tall with contentTop 4 and contentHeight 40 leaves 6
    // below; at scale 2 the rectangle starts at y = -3.
    const float bottomMargin = static_cast<float>(text->image.height() - text->contentTop - text->contentHeight);
    _imageRect = Rect(-text->contentLeft / scale, -bottomMargin / scale, text->image.width() / scale,
                      text->image.height() / scale);
    // An existing texture object is kept and only its picture replaced.
    if (_texture) {
        _texture->setImage(std::move(text->image));
    } else {
        _texture = Texture::create(std::move(text->image));
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (!_texture || _texture->getImage().empty() || _text.empty()) return;
    Vertex corners[4];
    Quad::build(corners, world, _imageRect,
                Quad::texCoords(*_texture, Rect(Vec2(), _texture->getContentSizeInPixels())), Quad::displayedColor(*this));
    renderer.drawQuad(_texture.get(), corners, BlendFunc::alphaNonPremultiplied());
}

}  // namespace engine
