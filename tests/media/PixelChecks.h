/*
 * Builds one-colour pictures and compares single pixels with expected red, green, blue and alpha
 * values, four bytes a pixel.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/media/Image.h"

// The default tolerance of 2 leaves room for rounding in blends. A position outside the picture
// fails and returns before the pixel is read, but ends only this helper, not the calling test.
inline void expectRgba(const engine::Image& image, int x, int y, int r, int g, int b, int a, int tolerance = 2) {
    ASSERT_TRUE(x >= 0 && y >= 0 && x < image.width() && y < image.height()) << x << "," << y;
    const uint8_t* p = image.pixel(x, y);
    EXPECT_NEAR(p[0], r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(p[1], g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(p[2], b, tolerance) << "blue at " << x << "," << y;
    EXPECT_NEAR(p[3], a, tolerance) << "alpha at " << x << "," << y;
}

// A picture of one colour.
inline engine::Image solidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
    }
    return image;
}
