#include "engine/text/Font.h"

#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace engine {

namespace {

// Kept for the life of the process: labels drawn on worker threads may outlast main().
FontFace::Opener& installedOpener() {
    static auto* opener = new FontFace::Opener;
    return *opener;
}

}  // namespace

void FontFace::installOpener(Opener opener) { installedOpener() = std::move(opener); }

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixelSize, int outline) {
    const Opener& opener = installedOpener();
    return opener ? opener(path, pixelSize, outline) : nullptr;
}

Font::Font(std::unique_ptr<FontFace> face, std::string path, int pixelSize, int outline)
    : _face(std::move(face)), _path(std::move(path)), _pixelSize(pixelSize), _outline(outline) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::open(const std::string& path, int pixelSize, int outline) {
    if (pixelSize <= 0 || outline < 0) return nullptr;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    // Faces stay open for the process once used: labels come and go but use few faces.
    static std::map<std::tuple<std::string, int, int>, std::shared_ptr<Font>> opened;
    const auto key = std::make_tuple(path, pixelSize, outline);
    if (auto found = opened.find(key); found != opened.end()) return found->second;
    std::unique_ptr<FontFace> face = FontFace::open(path, pixelSize, outline);
    if (!face) return nullptr;
    std::shared_ptr<Font> font(new Font(std::move(face), path, pixelSize, outline));
    opened.emplace(key, font);
    return font;
}

int Font::lineHeight() const { return _face->lineHeight(); }

int Font::ascent() const { return _face->ascent(); }

bool Font::provides(char32_t codepoint) const { return _face->provides(codepoint); }

int Font::measure(const std::string& utf8) const { return _face->measure(utf8); }

CoverageMap Font::ink(const std::string& utf8) const { return _face->ink(utf8); }

void Font::stamp(const std::string& utf8, CoverageMap& map, int left, int top) const {
    _face->stamp(utf8, map, left, top);
}

}  // namespace engine
