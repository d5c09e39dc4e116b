#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_StrokerRec_* FT_Stroker;
typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;

namespace engine {

// One face of a font file at one pixel size, through FreeType, shaped by HarfBuzz, its drawn
// glyphs kept. FreeType is not thread-safe across faces of one library, so every call holds
// one lock for all faces.
class FreeTypeFace {
public:
    static std::unique_ptr<FreeTypeFace> open(const FontFile& file, int pixelSize, int outline);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    int lineHeight() const { return _lineHeight; }
    int ascent() const { return _ascent; }
    int descent() const { return _descent; }
    bool coloured() const { return _coloured; }
    bool provides(char32_t codepoint) const;
    GlyphRun shape(const std::string& text, size_t start, size_t length, bool rightToLeft, uint32_t script) const;
    void stamp(const GlyphRun& run, CoverageMap& map, int left, int top) const;
    std::optional<Image> colourPicture(uint32_t glyph) const;

private:
    // A glyph drawn as coverage, its top-left corner from the pen on the baseline (y up).
    struct Bitmap {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };

    FreeTypeFace(FT_Face face, hb_font_t* shaper, int outline);
    const Bitmap& drawn(uint32_t glyph) const;

    FT_Face _face;
    hb_font_t* _shaper;
    hb_buffer_t* _buffer;
    FT_Stroker _stroker = nullptr;
    int _lineHeight = 0;
    int _ascent = 0;
    int _descent = 0;
    bool _coloured = false;
    mutable std::unordered_map<uint32_t, Bitmap> _glyphs;
};

}  // namespace engine
