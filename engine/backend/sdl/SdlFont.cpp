// TrueType through SDL2_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <utility>

#include "engine/Font.h"
#include "engine/backend/sdl/SdlSurface.h"

namespace engine {

namespace {
// SDL_ttf keeps state per face (outline) and in the library; one lock keeps it consistent.
std::mutex& ttfMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

struct Font::Face {
    TTF_Font* ttf = nullptr;
    ~Face() {
        if (ttf != nullptr) TTF_CloseFont(ttf);
    }
};

Font::Font(std::unique_ptr<Face> face, int pixelSize) : _face(std::move(face)), _pixelSize(pixelSize) {}

Font::~Font() {
    std::lock_guard<std::mutex> lock(ttfMutex());
    _face.reset();
}

std::shared_ptr<Font> Font::open(const std::string& path, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    std::lock_guard<std::mutex> lock(ttfMutex());
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    // Fonts stay open for the process once used: labels come and go but use few faces.
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> opened;
    const auto key = std::make_pair(path, pixelSize);
    if (auto found = opened.find(key); found != opened.end()) return found->second;
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (ttf == nullptr) return nullptr;
    auto face = std::make_unique<Face>();
    face->ttf = ttf;
    std::shared_ptr<Font> font(new Font(std::move(face), pixelSize));
    opened.emplace(key, font);
    return font;
}

int Font::lineHeight() const {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_FontLineSkip(_face->ttf);
}

int Font::measure(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    std::lock_guard<std::mutex> lock(ttfMutex());
    int width = 0;
    int height = 0;
    TTF_SetFontOutline(_face->ttf, 0);
    if (TTF_SizeUTF8(_face->ttf, utf8.c_str(), &width, &height) != 0) return 0;
    return width;
}

Image Font::renderLine(const std::string& utf8, int outline) const {
    std::lock_guard<std::mutex> lock(ttfMutex());
    const int height = TTF_FontLineSkip(_face->ttf) + 2 * outline;
    if (utf8.empty()) return Image(2 * outline, height);
    TTF_SetFontOutline(_face->ttf, outline);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_face->ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(_face->ttf, 0);
    std::optional<Image> line = sdl::imageFromSurface(rendered);
    if (rendered != nullptr) SDL_FreeSurface(rendered);
    if (!line) return Image(2 * outline, height);
    // TTF's surface height is the font height; lines are stacked by line skip.
    Image placed(line->width(), height);
    for (int y = 0; y < std::min(height, line->height()); ++y) {
        for (int x = 0; x < line->width(); ++x) {
            const uint8_t* from = line->pixel(x, y);
            uint8_t* to = placed.pixel(x, y);
            to[0] = to[1] = to[2] = 255;
            to[3] = from[3];
        }
    }
    return placed;
}

}  // namespace engine
