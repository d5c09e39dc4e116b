// TrueType through SDL2_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bitset>
#include <mutex>
#include <utility>

#include "engine/backend/sdl/SdlFont.h"

#include "engine/media/Image.h"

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
    SdlFontFace(TTF_Font* ttf, int pixelSize, int outline) : _ttf(ttf), _pixelSize(pixelSize), _outline(outline) {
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
    CoverageMap ink(const std::string& utf8) const override;
    void stamp(const std::string& utf8, CoverageMap& map, int left, int top) const override;

private:
    // The alpha of a locked 32-bit surface, its fields in locals: read through the surface,
    // they would be read again after every byte written.
    struct AlphaRows {
        explicit AlphaRows(const SDL_Surface& surface)
            : pixels(static_cast<const uint8_t*>(surface.pixels)),
              pitch(static_cast<size_t>(surface.pitch)),
              mask(surface.format->Amask),
              shift(surface.format->Ashift),
              width(surface.w),
              height(surface.h) {}
        const uint32_t* row(int y) const { return reinterpret_cast<const uint32_t*>(pixels + y * pitch); }
        uint8_t of(uint32_t pixel) const { return static_cast<uint8_t>((pixel & mask) >> shift); }
        const uint8_t* pixels;
        size_t pitch;
        uint32_t mask;
        int shift;
        int width;
        int height;
    };

    // The text rendered white on transparent, locked; null for a text without ink or one too
    // large for a picture.
    SDL_Surface* render(const std::string& utf8) const;
    // Whether a line of the text may be too wide for a picture: over two ems a byte.
    bool mayBeTooLarge(const std::string& utf8) const {
        return static_cast<int64_t>(utf8.size()) * 2 * _pixelSize * TTF_FontHeight(_ttf) > Image::kMaxPixels;
    }
    TTF_Font* _ttf;
    int _pixelSize;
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
    return std::make_unique<SdlFontFace>(ttf, pixelSize, outline);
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

SDL_Surface* SdlFontFace::render(const std::string& utf8) const {
    if (utf8.empty()) return nullptr;
    SDL_Surface* rendered = nullptr;
    {
        std::lock_guard<std::mutex> lock(ttfMutex());
        // Measured first only where the picture could be too large to make at all: labels are
        // drawn when laid out, and a whole file on one line must not ask for gigabytes.
        int width = 0;
        int height = 0;
        if (mayBeTooLarge(utf8) && (TTF_SizeUTF8(_ttf, utf8.c_str(), &width, &height) != 0 ||
                                    int64_t{width} * height > Image::kMaxPixels)) {
            return nullptr;
        }
        rendered = TTF_RenderUTF8_Blended(_ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (rendered != nullptr && (rendered->format->BytesPerPixel != 4 ||
                                int64_t{rendered->w} * rendered->h > Image::kMaxPixels || SDL_LockSurface(rendered) != 0)) {
        SDL_FreeSurface(rendered);
        return nullptr;
    }
    return rendered;
}

CoverageMap SdlFontFace::ink(const std::string& utf8) const {
    SDL_Surface* rendered = render(utf8);
    if (rendered == nullptr) return CoverageMap();
    const AlphaRows alpha(*rendered);
    CoverageMap ink(alpha.width, alpha.height);
    for (int y = 0; y < alpha.height; ++y) {
        const uint32_t* __restrict from = alpha.row(y);
        uint8_t* __restrict to = ink.row(y);
        for (int x = 0; x < alpha.width; ++x) to[x] = alpha.of(from[x]);
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    return ink;
}

void SdlFontFace::stamp(const std::string& utf8, CoverageMap& map, int left, int top) const {
    SDL_Surface* rendered = render(utf8);
    if (rendered == nullptr) return;
    const AlphaRows alpha(*rendered);
    const int x0 = left - _outline;
    const int y0 = top - _outline;
    const int xBegin = std::max(0, -x0);
    const int xEnd = std::min(alpha.width, map.width() - x0);
    for (int y = std::max(0, -y0); y < alpha.height && y0 + y < map.height(); ++y) {
        const uint32_t* __restrict from = alpha.row(y);
        uint8_t* __restrict to = map.row(y0 + y);
        for (int x = xBegin; x < xEnd; ++x) to[x0 + x] = std::max(to[x0 + x], alpha.of(from[x]));
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
}

}  // namespace engine
