/*
 * Checks that a picture is cut to the shape of the rounded mask and comes out at the mask's size.
 * The fixture points the asset search at the w800 folder, where the mask is found, and draws a
 * test picture whose colours tell its centre from the rest. The result is then read pixel by
 * pixel: clear corners, orange near the top edge and blue in the middle.
 */
#include <gtest/gtest.h>

#include "engine/base/src/AutoreleasePool.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/media/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/Texture.h"
#include "social/RoundCorneredSprite.h"

namespace {

class RoundCorneredSpriteTest : public testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that the scale factor set next is not lost with the old state.
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setContentScaleFactor(1.25f);  // the w800 folder
        engine::FileUtils::getInstance()->setAssetRoot(PICTORIA_RESOURCES);
        engine::FileUtils::getInstance()->setSearchPaths({"w800"});
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    // A square picture of `size` pixels, orange with a blue pixel block at its centre.
    static engine::Texture* picture(int size) {
        engine::Image image(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Within 2 pixels of the centre on both axes, a block of 5 × 5. At size 100 it
                // covers 48 to 52.
                bool centre = std::abs(x - size / 2) < 3 && std::abs(y - size / 2) < 3;
                uint8_t* p = image.pixel(x, y);
                p[0] = centre ? 0 : 250, p[1] = centre ? 0 : 120, p[2] = centre ? 255 : 10, p[3] = 255;
            }
        return engine::Texture::create(std::move(image));
    }
};

TEST_F(RoundCorneredSpriteTest, CutsThePictureToTheMaskAtTheMasksSize) {
    // The 160 pixel picture is not scaled down. Its centre at 80 must land on 50 in the result, so
    // 30 pixels are cut off on each side.
    for (int pictureSize : {100, 160}) {  // as big as the mask, and bigger (kept at its own size)
        SCOPED_TRACE(pictureSize);
        engine::Sprite* sprite = RoundCorneredSprite::getMaskedSprite(picture(pictureSize));
        ASSERT_NE(sprite, nullptr);
        const engine::Image& result = sprite->getTexture()->getImage();
        ASSERT_EQ(result.width(), 100);
        ASSERT_EQ(result.height(), 100);
        EXPECT_EQ(sprite->getTexture()->getTexParameters().filter, engine::Texture::Filter::Linear);

        for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}}) {
            EXPECT_EQ(result.pixel(x, y)[3], 0) << "corner " << x << "," << y << " shows the picture";
        }
        // Close to the top but halfway across, so it lies inside the mask and well away from the
        // blue block. The colours may be off by 2 through rounding.
        const uint8_t* edge = result.pixel(50, 10);
        EXPECT_EQ(edge[3], 255);
        EXPECT_NEAR(edge[0], 250, 2);
        EXPECT_NEAR(edge[1], 120, 2);
        const uint8_t* centre = result.pixel(50, 50);
        EXPECT_EQ(centre[2], 255);
        EXPECT_EQ(centre[0], 0);
    }
    engine::Director::getInstance()->mainLoop(0);  // the pool lets go of everything made
}

TEST_F(RoundCorneredSpriteTest, WithoutAPictureThereIsNothingToCut) {
    // A missing picture gives null instead of an empty sprite, so callers have to check the
    // result.
    EXPECT_EQ(RoundCorneredSprite::getMaskedSprite(nullptr), nullptr);
}

}  // namespace
