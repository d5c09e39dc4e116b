/*
 * Builds a label's picture from its rendered text: the alpha becomes a map of ink, the ink moved
 * and blurred becomes the shadow, the ink blurred in place becomes the glow, and the layers are
 * blended into one picture. of() decides whether a style needs this at all, and timeDraw() puts a
 * clock around draw(). The working maps sit in the mutable _scratch, so even a const draw()
 * overwrites the previous picture, and one object must not draw on two threads at once.
 */
#include "bench/PlainTextEffects.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bench/BenchGame.h"

namespace {

using Rgba = engine::TextStyle::Rgba;

// A box blur of `radius`, once along the rows (the window entering, running along and leaving
// each row) and once down the columns (a row at a time, so the column sums run through memory
// in order); zeros beyond the edges. `across` and `sums` are working room.
void boxBlur(const std::vector<uint8_t>& in, int width, int height, int radius, std::vector<uint8_t>& out,
             std::vector<uint8_t>& across, std::vector<int>& sums) {
    // Division by the window's width as a 16-bit fixed-point product. Radius 2 gives 65536 / 5 =
    // 13107, and five full pixels, 1275 in sum, come out as 254: rounding down may lose one but
    // cannot pass 255 or overflow the int.
    const int reciprocal = 65536 / (2 * radius + 1);
    const auto average = [reciprocal](int sum) { return static_cast<uint8_t>((sum * reciprocal) >> 16); };
    across.resize(in.size());
    // Splits a row so that the middle loop needs no edge tests. For width 10 and radius 2, x 0 to
    // 2 only gain pixels, 3 to 7 gain one and lose one, and 8 to 9 only lose.
    const int entered = std::min(radius + 1, width);
    const int leaving = std::max(entered, width - radius);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = &in[static_cast<size_t>(y) * width];
        uint8_t* to = &across[static_cast<size_t>(y) * width];
        int sum = 0;
        // Holds the first `radius` pixels, so that adding from[radius] at x = 0 completes the
        // first window.
        for (int x = 0; x < radius && x < width; ++x) sum += from[x];
        int x = 0;
        for (; x < entered; ++x) {
            if (x + radius < width) sum += from[x + radius];
            to[x] = average(sum);
        }
        for (; x < leaving; ++x) {
            sum += from[x + radius] - from[x - radius - 1];
            to[x] = average(sum);
        }
        for (; x < width; ++x) {
            if (x + radius < width) sum += from[x + radius];
            sum -= from[x - radius - 1];
            to[x] = average(sum);
        }
    }
    out.resize(in.size());
    sums.assign(static_cast<size_t>(width), 0);
    const auto add = [&](int y) {
        const uint8_t* row = &across[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) sums[x] += row[x];
    };
    const auto subtract = [&](int y) {
        const uint8_t* row = &across[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) sums[x] -= row[x];
    };
    // Primed like the rows. With radius 2, row 2 then enters at y = 0, and at y = 3 row 5 enters
    // while row 0 leaves.
    for (int y = 0; y < radius && y < height; ++y) add(y);
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) add(y + radius);
        if (y - radius - 1 >= 0) subtract(y - radius - 1);
        uint8_t* to = &out[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) to[x] = average(sums[x]);
    }
}

}  // namespace

std::optional<PlainTextEffects> PlainTextEffects::of(const engine::TextStyle& style) {
    PlainTextEffects effects(style);
    // A hard shadow alone yields nothing, but beside a glow it is still drawn, as a sharp copy.
    if (effects._pixels.shadowBlur == 0 && !effects._glow) return std::nullopt;
    return effects;
}

PlainTextEffects::PlainTextEffects(const engine::TextStyle& style)
    : _pixels(engine::TextEffectPixels::of(style, static_cast<int>(std::lround(style.fontSize * style.pixelsPerUnit)))),
      _text(style.textColor) {
    if (style.shadow) _shadow = style.shadow->color;
    if (style.glow) _glow = style.glow->color;
}

const PlainTextEffects::Picture& PlainTextEffects::draw(SDL_Surface& text) const {
    // Room for what spills out of the text, as the label leaves it.
    const int glow = _pixels.glowRadius;
    const int blur = _pixels.shadowBlur;
    // The shadow's offset moves room from one side to the other: blur 4 and shadowX 3 without a
    // glow need 5 on the left and 11 on the right. The 0 keeps a large offset from making a side
    // negative.
    const int padLeft = std::max({glow * 2, blur * 2 - _pixels.shadowX, 0});
    const int padRight = std::max({glow * 2, blur * 2 + _pixels.shadowX, 0});
    const int padTop = std::max({glow * 2, blur * 2 - _pixels.shadowY, 0});
    const int padBottom = std::max({glow * 2, blur * 2 + _pixels.shadowY, 0});
    Picture& picture = _scratch.picture;
    const int width = picture.width = text.w + padLeft + padRight;
    const int height = picture.height = text.h + padTop + padBottom;

    std::vector<uint8_t>& ink = _scratch.ink;
    // The buffer still holds the last text, and the margins are not written below, so it has to be
    // zeroed.
    ink.assign(static_cast<size_t>(width) * height, 0);
    SDL_LockSurface(&text);
    const uint32_t mask = text.format->Amask;
    const int shift = text.format->Ashift;
    for (int y = 0; y < text.h; ++y) {
        // Needs 32-bit pixels, as TTF_RenderUTF8_Blended makes them; rows are stepped by pitch
        // because SDL may pad them.
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(text.pixels) +
                                                             static_cast<size_t>(y) * text.pitch);
        uint8_t* to = &ink[static_cast<size_t>(y + padTop) * width + padLeft];
        for (int x = 0; x < text.w; ++x) to[x] = static_cast<uint8_t>((from[x] & mask) >> shift);
    }
    SDL_UnlockSurface(&text);

    // The shadow is the ink moved by its offset, blurred.
    std::vector<uint8_t>& moved = _scratch.moved;
    std::vector<uint8_t>& shadow = _scratch.shadow;
    if (_shadow) {
        moved.assign(ink.size(), 0);
        const int dx = _pixels.shadowX;
        const int dy = _pixels.shadowY;
        // Keeps both x and x - dx inside the row: for width 100, dx = 3 fills 3 to 99 from 0 to
        // 96, and dx = -3 fills 0 to 96 from 3 to 99.
        const int xBegin = std::max(0, dx);
        const int xEnd = std::min(width, width + dx);
        for (int y = std::max(0, dy); y < std::min(height, height + dy) && xBegin < xEnd; ++y) {
            std::copy_n(&ink[static_cast<size_t>(y - dy) * width + xBegin - dx], xEnd - xBegin,
                        &moved[static_cast<size_t>(y) * width + xBegin]);
        }
        if (blur > 0) {
            boxBlur(moved, width, height, blur, shadow, _scratch.across, _scratch.sums);
        } else {
            shadow = moved;
        }
    }
    std::vector<uint8_t>& halo = _scratch.halo;
    if (_glow) boxBlur(ink, width, height, glow, halo, _scratch.across, _scratch.sums);

    // Each pixel: colour times alpha summed layer over layer (shadow, glow, text), divided out once.
    const auto channels = [](const std::optional<Rgba>& color) {
        const Rgba c = color.value_or(Rgba{0, 0, 0, 0});
        const float perByte = 1 / 255.0f;
        // Divided by 255 twice, once for the colour's alpha and once for the ink byte it will be
        // multiplied by, so full ink at alpha 255 gives 1. The colours stay in 0 to 255.
        return std::array<float, 4>{float(c[0]), float(c[1]), float(c[2]), c[3] * perByte * perByte};
    };
    const auto [shadowR, shadowG, shadowB, shadowA] = channels(_shadow);
    const auto [glowR, glowG, glowB, glowA] = channels(_glow);
    const auto [textR, textG, textB, textA] = channels(_text);
    if (!_shadow) shadow.assign(ink.size(), 0);  // a layer without ink
    if (!_glow) halo.assign(ink.size(), 0);
    // __restrict promises that the maps do not overlap, which holds because each is a vector of
    // its own.
    const uint8_t* __restrict shadowAt = shadow.data();
    const uint8_t* __restrict glowAt = halo.data();
    const uint8_t* __restrict textAt = ink.data();
    picture.pixels.resize(ink.size());
    uint32_t* __restrict to = picture.pixels.data();
    for (size_t i = 0; i < ink.size(); ++i) {
        float a = shadowAt[i] * shadowA;
        float r = shadowR * a, g = shadowG * a, b = shadowB * a;
        // The blurred glow is strengthened 2.5 times and capped: 60 becomes 150, and 102 or more
        // becomes 255.
        const float glowAlpha = static_cast<float>(std::min(255, glowAt[i] * 5 / 2)) * glowA;
        float rest = 1 - glowAlpha;
        r = glowR * glowAlpha + r * rest;
        g = glowG * glowAlpha + g * rest;
        b = glowB * glowAlpha + b * rest;
        a = glowAlpha + a * rest;
        const float textAlpha = textAt[i] * textA;
        rest = 1 - textAlpha;
        r = textR * textAlpha + r * rest;
        g = textG * textAlpha + g * rest;
        b = textB * textAlpha + b * rest;
        a = textAlpha + a * rest;
        // Back from premultiplied to straight colour: red 200 at alpha 0.5 over nothing was summed
        // as 100, and 100 / 0.5 is 200 again. The tiny term avoids dividing by zero.
        const float unmultiply = 1 / (a + 1e-9f);  // the colour is 0 where alpha is
        const auto byte = [](float value) { return static_cast<uint32_t>(value + 0.5f); };
        to[i] = byte(r * unmultiply) | byte(g * unmultiply) << 8 | byte(b * unmultiply) << 16 | byte(a * 255) << 24;
    }
    return picture;
}

double PlainTextEffects::timeDraw(SDL_Surface& text) const {
    const benchgame::Clock::time_point start = benchgame::Clock::now();
    // DoNotOptimize keeps the compiler from dropping a picture that is not used afterwards.
    benchmark::DoNotOptimize(draw(text).pixels.data());
    return benchgame::secondsSince(start);
}
