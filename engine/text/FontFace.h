#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/text/CoverageMap.h"

namespace engine {

// One TrueType face at one pixel size and one outline width, as the platform's font library
// opens it. Font is the engine's handle on it; the backend installs the opener. A face may be
// used from any thread: it guards its library itself.
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual int lineHeight() const = 0;
    virtual int ascent() const = 0;
    virtual bool provides(char32_t codepoint) const = 0;
    virtual int measure(const std::string& utf8) const = 0;
    // As Font::ink and Font::stamp.
    virtual CoverageMap ink(const std::string& utf8) const = 0;
    virtual void stamp(const std::string& utf8, CoverageMap& map, int left, int top) const = 0;

    // Opens a face; nothing when the file cannot be read as a font.
    using Opener = std::function<std::unique_ptr<FontFace>(const std::string& path, int pixelSize, int outline)>;
    static void installOpener(Opener opener);
    // Nothing while no opener is installed.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixelSize, int outline);
};

}  // namespace engine
