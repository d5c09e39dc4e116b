// TrueType through SDL2_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bitset>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/Font.h"

namespace engine {

namespace {
// SDL_ttf is not thread-safe, not even across faces (one FreeType library); one lock for all.
std::mutex& ttfMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

struct Font::Face {
    TTF_Font* ttf = nullptr;
    std::bitset<128> ascii;  // which ASCII characters the face has, asked once
    ~Face() {
        if (ttf != nullptr) TTF_CloseFont(ttf);
    }
};

Font::Font(std::unique_ptr<Face> face, std::string path, int pixelSize, int outline)
    : _face(std::move(face)), _path(std::move(path)), _pixelSize(pixelSize), _outline(outline) {}

Font::~Font() {
    std::lock_guard<std::mutex> lock(ttfMutex());
    _face.reset();
}

std::shared_ptr<Font> Font::open(const std::string& path, int pixelSize, int outline) {
    if (pixelSize <= 0 || outline < 0) return nullptr;
    std::lock_guard<std::mutex> lock(ttfMutex());
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    // Faces stay open for the process once used: labels come and go but use few faces.
    static std::map<std::tuple<std::string, int, int>, std::shared_ptr<Font>> opened;
    const auto key = std::make_tuple(path, pixelSize, outline);
    if (auto found = opened.find(key); found != opened.end()) return found->second;
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (ttf == nullptr) return nullptr;
    // Set once here: changing the outline later would empty the face's glyph cache.
    TTF_SetFontOutline(ttf, outline);
    auto face = std::make_unique<Face>();
    face->ttf = ttf;
    for (char32_t c = 0; c < 128; ++c) face->ascii[c] = TTF_GlyphIsProvided32(ttf, c) != 0;
    std::shared_ptr<Font> font(new Font(std::move(face), path, pixelSize, outline));
    opened.emplace(key, font);
    return font;
}

int Font::lineHeight() const {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_FontLineSkip(_face->ttf);
}

int Font::ascent() const {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_FontAscent(_face->ttf);
}

bool Font::provides(char32_t codepoint) const {
    if (codepoint < 128) return _face->ascii[codepoint];
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_GlyphIsProvided32(_face->ttf, codepoint) != 0;
}

int Font::measure(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    std::lock_guard<std::mutex> lock(ttfMutex());
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(_face->ttf, utf8.c_str(), &width, &height) != 0) return 0;
    return width;
}

void Font::stamp(const std::string& utf8, CoverageMap& map, int left, int top) const {
    if (utf8.empty()) return;
    SDL_Surface* rendered = nullptr;
    {
        std::lock_guard<std::mutex> lock(ttfMutex());
        rendered = TTF_RenderUTF8_Blended(_face->ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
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
