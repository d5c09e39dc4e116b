#pragma once

#include <string>

namespace engine {

// Picks the font file for a page's text. A family the game ships is found as
// "fonts/<Family>-<Style>.ttf" (Style one of Regular, Bold, Italic, BoldItalic) or
// "fonts/<Family>.ttf" through FileUtils; generic families and families the game lacks get
// DejaVu Sans in the matching weight and slant, and the system's DejaVu Sans when none fits.
class PageFonts {
public:
    // `families` as CSS writes them ("Roboto, 'Open Sans', sans-serif"); weight 100..900.
    // "" when no font file exists at all.
    static std::string fileFor(const std::string& families, int weight, bool italic);
};

}  // namespace engine
