#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace engine {

// Where an emoji's picture comes from: a picture file of the game's emoji set, or, for one
// the set lacks, a glyph of a colour emoji font.
struct EmojiPicture {
    std::string file;                  // looked up through FileUtils; empty for a glyph
    std::shared_ptr<const Font> font;  // the colour font of the glyph
    uint32_t glyph = 0;

    bool empty() const { return file.empty() && !font; }
    // Names the picture apart from every other.
    std::string key() const { return font ? font->path() + "#" + std::to_string(font->file().index) + ":" + std::to_string(glyph) : file; }
};

}  // namespace engine
