/*
 * Keeps one open face for each combination of file, pixel size and outline, and passes shaping,
 * metrics and drawing on to it. What is added here is room for the outline: measure() and ink()
 * widen a run by the outline on both sides, and ink() shifts the glyphs inward by the same amount.
 */
#include "engine/text/Font.h"

#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/text/src/FreeTypeFace.h"

namespace engine {

Font::Font(std::unique_ptr<FreeTypeFace> face, FontFile file, int pixelSize, int outline)
    : _face(std::move(face)), _file(std::move(file)), _pixelSize(pixelSize), _outline(outline) {}

// Defined here because deleting the face through its unique_ptr needs the complete FreeTypeFace
// type.
Font::~Font() = default;

std::shared_ptr<Font> Font::open(const FontFile& file, int pixelSize, int outline) {
    if (pixelSize <= 0 || outline < 0) return nullptr;
    static std::mutex mutex;
    // Held through the opening as well, so two threads asking for the same face cannot both open
    // it.
    std::lock_guard<std::mutex> lock(mutex);
    // Faces stay open for the process once used: labels come and go but use few faces.
    static auto& opened = *new std::map<std::tuple<FontFile, int, int>, std::shared_ptr<Font>>();
    const auto key = std::make_tuple(file, pixelSize, outline);
    if (auto found = opened.find(key); found != opened.end()) return found->second;
    std::unique_ptr<FreeTypeFace> face = FreeTypeFace::open(file, pixelSize, outline);
    // A failure is not kept: the next call with the same file tries again.
    if (!face) return nullptr;
    std::shared_ptr<Font> font(new Font(std::move(face), file, pixelSize, outline));
    opened.emplace(key, font);
    return font;
}

int Font::lineHeight() const { return _face->lineHeight(); }

int Font::ascent() const { return _face->ascent(); }

bool Font::provides(char32_t codepoint) const { return _face->provides(codepoint); }

bool Font::coloured() const { return _face->coloured(); }

GlyphRun Font::shape(const std::string& text, size_t start, size_t length, bool rightToLeft, uint32_t script) const {
    return _face->shape(text, start, length, rightToLeft, script);
}

int Font::measure(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    // A run 40 pixels wide with an outline of 2 measures 44, while empty text above measures 0,
    // without any outline.
    return shape(utf8).width + 2 * _outline;
}

CoverageMap Font::ink(const GlyphRun& run) const {
    const int width = run.width + 2 * _outline;
    const int height = _face->ascent() + _face->descent() + 2 * _outline;
    // The product is taken in 64 bits, since two large sides could overflow an int before the
    // comparison. A run without glyphs or one too large gives an empty map.
    if (run.glyphs.empty() || width <= 0 || int64_t{width} * height > Image::kMaxPixels) return CoverageMap();
    CoverageMap map(width, height);
    _face->stamp(run, map, _outline, _outline);
    return map;
}

void Font::stamp(const GlyphRun& run, CoverageMap& map, int left, int top) const {
    _face->stamp(run, map, left, top);
}

std::optional<Image> Font::colourPicture(uint32_t glyph) const { return _face->colourPicture(glyph); }

}  // namespace engine
