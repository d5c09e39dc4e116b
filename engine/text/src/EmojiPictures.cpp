#include "engine/text/src/EmojiPictures.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "engine/storage/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/Texture.h"

namespace engine {

namespace {

// Enough for every emoji a screen shows at a few sizes; past it, unused entries go.
constexpr size_t kMostKept = 256;

using Key = std::pair<std::string, int>;

// Area-averaged resampling with premultiplied alpha, so that transparent pixels lend no
// colour to the edge: a 160-pixel tile shrunk to a 30-pixel line stays sharp and clean.
Image resampled(const Image& from, int side) {
    Image to(side, side);
    const double sx = static_cast<double>(from.width()) / side;
    const double sy = static_cast<double>(from.height()) / side;
    for (int y = 0; y < side; ++y) {
        const double top = y * sy;
        const double bottom = std::max(top + 1e-9, std::min<double>(from.height(), (y + 1) * sy));
        for (int x = 0; x < side; ++x) {
            const double left = x * sx;
            const double right = std::max(left + 1e-9, std::min<double>(from.width(), (x + 1) * sx));
            double sum[4] = {0, 0, 0, 0};
            double area = 0;
            for (int v = static_cast<int>(top); v < bottom && v < from.height(); ++v) {
                const double h = std::min<double>(v + 1, bottom) - std::max<double>(v, top);
                for (int u = static_cast<int>(left); u < right && u < from.width(); ++u) {
                    const double w = (std::min<double>(u + 1, right) - std::max<double>(u, left)) * h;
                    const uint8_t* p = from.pixel(u, v);
                    const double alpha = p[3] * w;
                    sum[0] += p[0] * alpha;
                    sum[1] += p[1] * alpha;
                    sum[2] += p[2] * alpha;
                    sum[3] += alpha;
                    area += w;
                }
            }
            uint8_t* out = to.pixel(x, y);
            if (sum[3] <= 0 || area <= 0) continue;
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::min(255.0, sum[c] / sum[3] + 0.5));
            out[3] = static_cast<uint8_t>(std::min(255.0, sum[3] / area + 0.5));
        }
    }
    return to;
}

std::mutex& imagesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The picture at the size it comes in: a file's shrunk while it decodes (WebP tiles), a
// glyph's at the colour font's own size.
std::optional<Image> loaded(const EmojiPicture& source, int side) {
    if (source.font) return source.font->colourPicture(source.glyph);
    return Image::load(FileUtils::getInstance()->fullPathForFilename(source.file), side);
}

}  // namespace

std::shared_ptr<const Image> EmojiPictures::image(const EmojiPicture& source, int side) {
    if (side <= 0 || source.empty()) return nullptr;
    static std::map<Key, std::shared_ptr<const Image>> images;
    const Key key(source.key(), side);
    {
        std::lock_guard<std::mutex> lock(imagesMutex());
        if (auto found = images.find(key); found != images.end()) return found->second;
    }
    // Anything not at the size yet is resampled here.
    auto picture = loaded(source, side);
    if (!picture || picture->empty()) return nullptr;
    const bool fits = picture->width() == side && picture->height() == side;
    auto scaled = std::make_shared<const Image>(fits ? std::move(*picture) : resampled(*picture, side));
    std::lock_guard<std::mutex> lock(imagesMutex());
    if (images.size() >= kMostKept) {
        for (auto it = images.begin(); it != images.end();) it = it->second.use_count() == 1 ? images.erase(it) : ++it;
    }
    images.emplace(key, scaled);
    return scaled;
}

Texture* EmojiPictures::texture(const EmojiPicture& source, int side) {
    // Never destroyed: a texture going at exit would call renderers that are gone.
    static auto& textures = *new std::map<Key, RefPtr<Texture>>();
    const Key key(source.key(), side);
    if (auto found = textures.find(key); found != textures.end()) return found->second.get();
    const auto picture = image(source, side);
    if (!picture) return nullptr;
    if (textures.size() >= kMostKept) {
        for (auto it = textures.begin(); it != textures.end();)
            it = it->second->getReferenceCount() == 1 ? textures.erase(it) : ++it;
    }
    Texture* made = Texture::create(*picture);
    textures.emplace(key, made);
    return made;
}

}  // namespace engine
