#pragma once

#include <memory>
#include <optional>

#include "engine/text/FontFile.h"

namespace engine {

// Where the fonts for letters the game's own fonts lack come from: the platform's, found by
// asking it, never by a path written down. Labels ask it for each letter no font at hand has.
class FontProvider {
public:
    virtual ~FontProvider() = default;
    // A font with a glyph of its own for the code point (a colour one when `colour`); nothing
    // when the platform has none. May be called from any thread.
    virtual std::optional<FontFile> fontFor(char32_t codepoint, bool colour) const = 0;

    // The provider labels use; null puts the platform's own back (fontconfig on the desktop,
    // the system's font list on Android).
    static void install(std::shared_ptr<const FontProvider> provider);
    static std::shared_ptr<const FontProvider> installed();
};

}  // namespace engine
