#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/text/TextRasterizer.h"
#include "engine/drawing/Texture.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// A text in a TrueType font, with emoji drawn inline from the shared emoji set and characters
// the font lacks from the platform's fonts. Its content size is the measured text block (with
// its outline), updated as soon as anything changes, so layouts can use it at once; the
// picture is drawn once, when the label is next drawn. Default anchor (0.5, 0.5), text colour
// white, left-aligned lines, no wrapping. The node's colour tints the text and its effects;
// its opacity fades all, emoji included. Emoji keep their own colours.
class Label : public Node {
public:
    // `fontFile` is looked up through FileUtils; `fontSize` in design units. A font that cannot
    // be opened gives a label that draws nothing and measures 0 × 0.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                float maxLineWidth = 0, TextAlignment alignment = TextAlignment::Left);

    // The content size a label of the font and size would have with the text, without effects
    // or wrapping, in units; what the label would draw.
    static Size measure(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setTextColor(const Color4B& color);
    Color4B getTextColor() const;
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return _style.alignment; }
    // Lines wrap between words to stay within this width in units; 0 (default) wraps only at
    // line feeds.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _style.maxLineWidth; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }
    const std::string& getFontFile() const { return _fontFile; }

    // Shadow behind the text: offset in units (y up), blur radius in units (0 = sharp).
    void enableShadow(const Color4B& color, const Size& offset, float blur = 0);
    // Outline of `width` units around every glyph; grows the content size by 2 × width.
    void enableOutline(const Color4B& color, float width);
    // A soft halo of the colour around the glyphs.
    void enableGlow(const Color4B& color);
    void disableEffects();

    // Everything the picture is drawn with: font path, sizes, colours and effects.
    const TextStyle& getTextStyle() const { return _style; }

    int getLineCount() const { return _block ? static_cast<int>(_block->lines.size()) : 0; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Label() = default;
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                     TextAlignment alignment);

private:
    struct EmojiQuad {
        RefPtr<Texture> texture;
        Rect rect;  // node space, units
    };

    // After a change of size: breaks and measures the text again.
    void relayout();
    // After a change of outline only: the same lines, sized again.
    void refitOutline();
    void sizeToBlock();
    // Lets go of the glyphs' ink that laying out drew.
    void dropInk();
    // After a change of looks only.
    void restyle() {
        _pictureStale = true;
        RedrawFlag::mark();
    }
    void drawPicture();

    std::string _text;
    std::string _fontFile;
    TextStyle _style;
    std::optional<TextBlock> _block;
    bool _pictureStale = true;
    RefPtr<Texture> _texture;
    Rect _imageRect;  // where the picture lies in node space, units
    std::vector<EmojiQuad> _emoji;
};

}  // namespace engine
