#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/media/Image.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

// A picture ready to draw: its pixels and how it is sampled. Renderers upload it on first use
// and again when its revision changes. A texture that can make its pixels again (a picture
// file) drops its copy in memory once a renderer holds one, and makes it again when something
// reads it back (the CPU compositor, a second renderer).
class Texture : public Ref {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    struct TexParams {
        Filter filter = Filter::Linear;
        Wrap wrapS = Wrap::Clamp;
        Wrap wrapT = Wrap::Clamp;
    };
    // Writes the pixels again into memory given (rows `pitch` bytes apart); false when it cannot.
    using PixelSource = std::function<bool(uint8_t* pixels, int pitch)>;

    // A texture holding the picture, marked for automatic release.
    static Texture* create(Image image);
    // The same for a picture stored smaller than its file: the texture keeps the file's size
    // in pixels (`filePixels`), so sprites place and size it as if it were full size.
    static Texture* create(Image image, Size filePixels);

    // A texture whose pixels are made only when first needed (drawn or read), by `source`, at
    // `decoded` pixels; marked for automatic release.
    static Texture* createUndecoded(int decodedWidth, int decodedHeight, Size filePixels, PixelSource source);

    // The pixels as decoded (made again first if they were dropped).
    const Image& getImage() const;
    // Writes the pixels into memory given, as getImage() holds them, without keeping a copy
    // when there is none now (a renderer's texture filled straight from the file).
    bool writePixels(uint8_t* pixels, int pitch) const;
    int getDecodedWidth() const { return _decodedWidth; }
    int getDecodedHeight() const { return _decodedHeight; }
    // Replaces the pixels (a render target redrawn, a label's new text).
    void setImage(Image image);
    // Where the pixels can be made again from; without one they are always kept.
    void setPixelSource(PixelSource source) { _source = std::move(source); }
    // A renderer has its own copy now: the one in memory goes when it can be made again.
    void releasePixels() const;
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return !_image.empty(); }

    // The picture's size in pixels as its file gives it; what sprite rectangles are counted in.
    int getPixelsWide() const { return static_cast<int>(_filePixels.width); }
    int getPixelsHigh() const { return static_cast<int>(_filePixels.height); }
    // Size in design units: pixels divided by the content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return _filePixels; }
    // Bytes the decoded pixels take, held or not.
    size_t byteSize() const { return static_cast<size_t>(_decodedWidth) * _decodedHeight * 4; }

    // Default: linear filtering, clamped at the edges.
    void setTexParameters(const TexParams& params) {
        _params = params;
        RedrawFlag::mark();
    }
    const TexParams& getTexParameters() const { return _params; }
    void setAntiAliasTexParameters() {
        _params.filter = Filter::Linear;
        RedrawFlag::mark();
    }
    void setAliasTexParameters() {
        _params.filter = Filter::Nearest;
        RedrawFlag::mark();
    }

    // Unique for the life of the process, never reused.
    uint64_t getId() const { return _id; }
    // Goes up whenever the pixels change.
    uint64_t getRevision() const { return _revision; }

    // Calls `onDestroyed` with the id of every texture destroyed until unwatched, so that a
    // renderer frees its copy at once. Main thread only.
    static void watchDestruction(const void* watcher, std::function<void(uint64_t id)> onDestroyed);
    static void unwatchDestruction(const void* watcher);

protected:
    Texture(Image image, Size filePixels);
    ~Texture() override;

private:
    mutable Image _image;
    PixelSource _source;
    Size _filePixels;
    int _decodedWidth = 0, _decodedHeight = 0;
    TexParams _params;
    uint64_t _id;
    uint64_t _revision = 1;
};

}  // namespace engine
