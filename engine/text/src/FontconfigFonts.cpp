/*
 * Finds a desktop font file for a character by asking fontconfig for its fonts sorted by closeness
 * to a bold pattern, then taking the first that really fits. The answers, empty ones included, are
 * kept under a mutex.
 */
#ifndef __ANDROID__
#include "engine/text/src/FontconfigFonts.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

std::optional<FontFile> askFontconfig(char32_t codepoint, bool colour) {
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(colour ? "emoji" : "sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (colour) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    // Both substitutions have to come before the sort: they apply the user's configuration and
    // fill in the properties left open, which fontconfig's matching relies on.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts whose characters are covered by earlier ones; trimming could drop the
    // very font that passes the colour test below.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::optional<FontFile> found;
    for (int i = 0; sorted != nullptr && i < sorted->nfont && !found; ++i) {
        const FcPattern* font = sorted->fonts[i];
        FcCharSet* has = nullptr;
        FcBool isColour = FcFalse;
        FcChar8* file = nullptr;
        int index = 0;
        // The sort ranks fonts by closeness but does not promise coverage, so each is checked. The
        // character set and the file name belong to the font's pattern and are not freed here.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codepoint)) continue;
        // A font that does not state the property leaves the value at FcFalse and counts as
        // uncoloured; likewise a missing index below stays 0.
        FcPatternGetBool(font, FC_COLOR, 0, &isColour);
        if ((isColour == FcTrue) != colour) continue;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    if (sorted != nullptr) FcFontSetDestroy(sorted);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

std::optional<FontFile> FontconfigFonts::fontFor(char32_t codepoint, bool colour) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto key = std::make_pair(codepoint, colour);
    if (auto known = _answers.find(key); known != _answers.end()) return known->second;
    return _answers[key] = askFontconfig(codepoint, colour);
}

}  // namespace engine
#endif
