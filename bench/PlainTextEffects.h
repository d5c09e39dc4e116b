#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/TextRasterizer.h"

// What a minimal program on SDL_ttf adds to draw a label's soft shadow and glow, which SDL_ttf
// does not draw: the rendered text's alpha blurred by a plain separable box blur (a running sum
// along the rows, then down the columns) of the label's radii, once for the shadow and once for
// the glow, then shadow, glow and text composited over each other into one picture.
class PlainTextEffects {
public:
    // Nothing for a style without a soft shadow or a glow (SDL_ttf's picture is then the label).
    static std::optional<PlainTextEffects> of(const engine::TextStyle& style);

    struct Picture {
        std::vector<uint32_t> pixels;  // rows from the top; red in the low byte, straight alpha
        int width = 0;
        int height = 0;
    };
    // The picture of `text` (white, as TTF_RenderUTF8_Blended renders it) with the effects,
    // good until the next draw.
    const Picture& draw(SDL_Surface& text) const;
    // Draws it and drops it; the seconds that took, so an anchor can show its effects' share.
    double timeDraw(SDL_Surface& text) const;

private:
    explicit PlainTextEffects(const engine::TextStyle& style);

    // Its maps and picture, kept from one picture to the next as a program that shows such
    // labels keeps its buffers: made afresh, each would be new pages from the system (the
    // picture is past malloc's threshold for its own mapping), and the anchor would time them.
    struct Scratch {
        std::vector<uint8_t> ink, moved, shadow, halo, across;
        std::vector<int> sums;
        Picture picture;
    };

    engine::TextEffectPixels _pixels;
    engine::TextStyle::Rgba _text;
    std::optional<engine::TextStyle::Rgba> _shadow;
    std::optional<engine::TextStyle::Rgba> _glow;
    mutable Scratch _scratch;
};
