// TrueType through SDL2_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bitset>
#include <mutex>
#include <utility>

#include "engine/backend/sdl/SdlFont.h"

namespace engine {

namespace {
// SDL_ttf is not thread-safe, not even across faces (one FreeType library); one lock for all.
std::mutex& ttfMutex() {
    static std::mutex mutex;
    return mutex;
}

// One SDL_ttf face; every call into the library holds the one lock.
class SdlFontFace : public FontFace {
public:
    SdlFontFace(TTF_Font* ttf, int outline) : _ttf(ttf), _outline(outline) {
        for (char32_t c = 0; c < 128; ++c) _ascii[c] = TTF_GlyphIsProvided32(ttf, c) != 0;
    }
    ~SdlFontFace() override {
        std::lock_guard<std::mutex> lock(ttfMutex());
        TTF_CloseFont(_ttf);
    }
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    int lineHeight() const override;
    int ascent() const override;
    bool provides(char32_t codepoint) const override;
    int measure(const std::string& utf8) const override;
    void stamp(const std::string& utf8, CoverageMap& map, int left, int top) const override;

private:
    TTF_Font* _ttf;
    int _outline;
    std::bitset<128> _ascii;  // which ASCII characters the face has, asked once
};

}  // namespace

std::unique_ptr<FontFace> openSdlFontFace(const std::string& path, int pixelSize, int outline) {
    std::lock_guard<std::mutex> lock(ttfMutex());
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (ttf == nullptr) return nullptr;
    // Set once here: changing the outline later would empty the face's glyph cache.
    TTF_SetFontOutline(ttf, outline);
    return std::make_unique<SdlFontFace>(ttf, outline);
}

int SdlFontFace::lineHeight() const {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_FontLineSkip(_ttf);
}

int SdlFontFace::ascent() const {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_FontAscent(_ttf);
}

bool SdlFontFace::provides(char32_t codepoint) const {
    if (codepoint < 128) return _ascii[codepoint];
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_GlyphIsProvided32(_ttf, codepoint) != 0;
}

int SdlFontFace::measure(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    std::lock_guard<std::mutex> lock(ttfMutex());
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(_ttf, utf8.c_str(), &width, &height) != 0) return 0;
    return width;
}

void SdlFontFace::stamp(const std::string& utf8, CoverageMap& map, int left, int top) const {
    if (utf8.empty()) return;
    SDL_Surface* rendered = nullptr;
    {
        std::lock_guard<std::mutex> lock(ttfMutex());
        rendered = TTF_RenderUTF8_Blended(_ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (rendered == nullptr) return;
    if (rendered->format->BytesPerPixel == 4 && SDL_LockSurface(rendered) == 0) {
        const uint32_t mask = rendered->format->Amask;
        const int shift = rendered->format->Ashift;
        const int x0 = left - _outline;
        const int y0 = top - _outline;
        const int xBegin = std::max(0, -x0);
        const int xEnd = std::min(rendered->w, map.width() - x0);
        for (int y = std::max(0, -y0); y < rendered->h && y0 + y < map.height(); ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rendered->pixels) +
                                                                 static_cast<size_t>(y) * rendered->pitch);
            uint8_t* to = map.row(y0 + y) + x0;
            for (int x = xBegin; x < xEnd; ++x) {
                to[x] = std::max(to[x], static_cast<uint8_t>((from[x] & mask) >> shift));
            }
        }
        SDL_UnlockSurface(rendered);
    }
    SDL_FreeSurface(rendered);
}

}  // namespace engine
