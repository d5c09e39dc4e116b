/*
 * Shows a text as a node: it is shaped and measured as soon as it changes, but its picture is made
 * only when the label is next drawn. Setters store their change in _style, then call relayout() if
 * lines or glyph sizes may differ, refitOutline() if only the outline does, and restyle()
 * otherwise. The first two update _block and end in sizeToBlock(), which sets the node's size and
 * marks the picture stale. draw() then has drawPicture() turn _block into _texture and the emoji
 * quads.
 */
#include "engine/text/Label.h"

#include <map>

#include "engine/nodes/Director.h"
#include "engine/text/src/EmojiPictures.h"
#include "engine/storage/FileUtils.h"
#include "engine/drawing/src/Quad.h"

namespace engine {

namespace {

// Fonts ship with the game and stay where they are: each name is looked up once for a given
// asset root and search paths, not at every label.
std::string fontPath(const std::string& name) {
    static std::string root;
    static std::vector<std::string> searchPaths;
    static std::map<std::string, std::string> found;
    const FileUtils* files = FileUtils::getInstance();
    // The same name may lead to another file under a new root or search path, so a change of
    // either empties the cache.
    if (files->getAssetRoot() != root || files->getSearchPaths() != searchPaths) {
        root = files->getAssetRoot();
        searchPaths = files->getSearchPaths();
        found.clear();
    }
    if (auto known = found.find(name); known != found.end()) return known->second;
    std::string path = files->fullPathForFilename(name);
    // Only names that were found are kept; a missing font is looked up again at the next call.
    if (!path.empty()) found.emplace(name, path);
    return path;
}

}  // namespace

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

// Lays the text out without a label, with no outline, and turns pixels into units: 200 pixels at a
// scale of 2 are 100 units. A font that cannot be found or opened gives a zero size.
Size Label::measure(const std::string& text, const std::string& fontFile, float fontSize) {
    TextStyle style;
    style.fontFile = fontPath(fontFile);
    style.fontSize = fontSize;
    style.pixelsPerUnit = Director::getInstance()->getContentScaleFactor();
    const auto block = style.fontFile.empty() ? std::nullopt : TextRasterizer::layout(text, style);
    if (!block) return Size();
    return Size(block->contentWidth / style.pixelsPerUnit, block->contentHeight / style.pixelsPerUnit);
}

// A missing font does not fail here: relayout() then leaves no block, and the label has zero size
// and draws nothing.
bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                        TextAlignment alignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _text = text;
    _fontFile = fontFile;
    _style.fontFile = fontPath(fontFile);
    _style.fontSize = fontSize;
    _style.maxLineWidth = maxLineWidth;
    _style.alignment = alignment;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    _style.textColor = {color.r, color.g, color.b, color.a};
    restyle();
}

Color4B Label::getTextColor() const {
    const auto& c = _style.textColor;
    return Color4B(c[0], c[1], c[2], c[3]);
}

// Lines are placed when the picture is drawn, so neither their breaks nor the content size depend
// on the alignment.
void Label::setAlignment(TextAlignment alignment) {
    _style.alignment = alignment;
    restyle();
}

void Label::setMaxLineWidth(float width) {
    _style.maxLineWidth = width;
    relayout();
}

void Label::setFontSize(float size) {
    _style.fontSize = size;
    relayout();
}

// A shadow spills into padding around the content box, so the label's size stays as it was.
void Label::enableShadow(const Color4B& color, const Size& offset, float blur) {
    _style.shadow = TextStyle::Shadow{{color.r, color.g, color.b, color.a}, offset.width, offset.height, blur};
    restyle();
}

// Unlike a shadow, an outline widens the content box on every side, so the size has to be worked
// out again.
void Label::enableOutline(const Color4B& color, float width) {
    _style.outline = TextStyle::Outline{{color.r, color.g, color.b, color.a}, width};
    refitOutline();
}

void Label::enableGlow(const Color4B& color) {
    _style.glow = TextStyle::Glow{{color.r, color.g, color.b, color.a}};
    restyle();
}

void Label::disableEffects() {
    // Read before the resets below clear it: only losing an outline changes the label's size.
    const bool outlined = _style.outline.has_value();
    _style.shadow.reset();
    _style.outline.reset();
    _style.glow.reset();
    if (outlined) {
        refitOutline();
    } else {
        restyle();
    }
}

void Label::relayout() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    _style.pixelsPerUnit = scale;
    _block = _style.fontFile.empty() ? std::nullopt : TextRasterizer::layout(_text, _style);
    sizeToBlock();
}

void Label::refitOutline() {
    // The block's sizes are in pixels, so it can be reused only at the scale it was laid out for.
    if (!_block || _style.pixelsPerUnit != Director::getInstance()->getContentScaleFactor()) {
        relayout();
        return;
    }
    TextRasterizer::fitOutline(*_block, _style);
    // Outlined, the text is drawn again beside its outline; kept, its ink made the heap grow
    // and shrink around every such picture.
    dropInk();
    sizeToBlock();
}

// Needs a block. A run with empty ink is still complete, as the rasterizer then draws it from its
// glyphs.
void Label::dropInk() {
    for (ShapedLine& line : _block->lines) {
        for (TextRun& run : line.runs) run.ink = CoverageMap();
    }
}

void Label::sizeToBlock() {
    // Set even without a block, so that drawPicture() lets go of the old texture.
    _pictureStale = true;
    if (!_block) {
        setContentSize(Size());
        return;
    }
    setContentSize(Size(_block->contentWidth / _style.pixelsPerUnit, _block->contentHeight / _style.pixelsPerUnit));
}

void Label::drawPicture() {
    _pictureStale = false;
    _emoji.clear();
    if (!_block) {
        _texture = nullptr;
        return;
    }
    const float scale = _style.pixelsPerUnit;
    // Has to come before dropInk(), since it uses the ink the runs still hold.
    RasterizedText text = TextRasterizer::draw(*_block, _style);
    dropInk();  // in the picture now; a restyle draws the text again
    // Node space has y up from the content box's bottom; the picture has y down from its top.
    const float pictureBottom = static_cast<float>(text.contentTop + text.contentHeight);
    // The picture is larger than the content box by its padding: with contentTop 10, contentHeight
    // 40, an image 70 high and a scale of 2, y is (50 - 70) / 2 = -10, so it hangs 10 units below
    // the box.
    _imageRect = Rect(-text.contentLeft / scale, (pictureBottom - text.image.height()) / scale,
                      text.image.width() / scale, text.image.height() / scale);
    for (const PlacedEmoji& emoji : text.emoji) {
        Texture* texture = EmojiPictures::texture(emoji.picture, emoji.side);
        // An emoji without a texture leaves its gap in the line.
        if (texture == nullptr) continue;
        const float left = static_cast<float>(emoji.left - text.contentLeft);
        const float bottom = pictureBottom - static_cast<float>(emoji.top + emoji.side);
        _emoji.push_back(EmojiQuad{texture, Rect(left / scale, bottom / scale, emoji.side / scale, emoji.side / scale)});
    }
    if (_texture) {
        _texture->setImage(std::move(text.image));
    } else {
        _texture = Texture::create(std::move(text.image));
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (_text.empty()) return;
    // Several changes between two frames cost one picture.
    if (_pictureStale) drawPicture();
    if (!_texture) return;
    const Color4B tint = Quad::displayedColor(*this);
    Vertex corners[4];
    // The image is empty for a text too large for one picture, and there is then no quad to draw.
    if (!_texture->getImage().empty()) {
        Quad::build(corners, world, _imageRect,
                    Quad::texCoords(*_texture, Rect(Vec2(), _texture->getContentSizeInPixels())), tint);
        renderer.drawQuad(_texture.get(), corners, BlendFunc::alphaNonPremultiplied());
    }
    // Emoji keep their own colours and follow only the label's opacity.
    const Color4B faded(255, 255, 255, tint.a);
    for (const EmojiQuad& emoji : _emoji) {
        Quad::build(corners, world, emoji.rect,
                    Quad::texCoords(*emoji.texture, Rect(Vec2(), emoji.texture->getContentSizeInPixels())), faded);
        renderer.drawQuad(emoji.texture.get(), corners, BlendFunc::alphaNonPremultiplied());
    }
}

}  // namespace engine
