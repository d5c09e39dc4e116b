#pragma once

#include <cstdint>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Size.h"

namespace engine {

// A picture ready to draw: its pixels (kept in memory, so the CPU can composite them) and
// how it is sampled. Renderers upload it on first use and again when its revision changes.
class Texture : public Ref {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    struct TexParams {
        Filter filter = Filter::Linear;
        Wrap wrapS = Wrap::Clamp;
        Wrap wrapT = Wrap::Clamp;
    };

    // A texture holding the picture, marked for automatic release.
    static Texture* create(Image image);

    const Image& getImage() const { return _image; }
    // Replaces the pixels (a render target redrawn, a label's new text).
    void setImage(Image image);

    int getPixelsWide() const { return _image.width(); }
    int getPixelsHigh() const { return _image.height(); }
    // Size in design units: pixels divided by the content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const {
        return Size(static_cast<float>(_image.width()), static_cast<float>(_image.height()));
    }

    // Default: linear filtering, clamped at the edges.
    void setTexParameters(const TexParams& params) { _params = params; }
    const TexParams& getTexParameters() const { return _params; }
    void setAntiAliasTexParameters() { _params.filter = Filter::Linear; }
    void setAliasTexParameters() { _params.filter = Filter::Nearest; }

    // Unique for the life of the process, never reused.
    uint64_t getId() const { return _id; }
    // Goes up whenever the pixels change.
    uint64_t getRevision() const { return _revision; }

protected:
    explicit Texture(Image image);

private:
    Image _image;
    TexParams _params;
    uint64_t _id;
    uint64_t _revision = 1;
};

}  // namespace engine
