/*
 * Checks sprites from the sheet or picture file down to the drawn pixels. Frames come from
 * SpriteFrameCache, which must have loaded the sheet before a sprite can be made by frame name.
 * Most tests then draw the sprite over white and sample a few pixels, with the anchor at the
 * bottom-left corner so that node units and picture columns agree.
 */
#include "engine/nodes/Sprite.h"

#include "engine/drawing/CpuRenderer.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "media/EngineFixture.h"
#include "media/PixelChecks.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class SpriteTest : public EngineFixture {
protected:
    // Draws the node over opaque white into a picture of w × h units at one pixel a unit,
    // rows from the top.
    static engine::Image drawn(engine::Node* node, int w, int h) {
        engine::Image image = solidImage(w, h, 255, 255, 255, 255);
        // Row = h − y turns y-up units into rows from the top: with h = 6, the unit from y 5 to 6
        // is row 0.
        engine::CpuRenderer renderer(image, engine::AffineTransform(1, 0, 0, -1, 0, static_cast<float>(h)));
        node->visit(renderer, engine::AffineTransform::identity());
        return image;
    }
};

TEST_F(SpriteTest, ReadsEveryFrameOfASheet) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet.plist"));
    engine::SpriteFrame* a = frames->getSpriteFrameByName("a.png");
    engine::SpriteFrame* b = frames->getSpriteFrameByName("b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getRectInPixels(), Rect(0, 0, 4, 4));
    EXPECT_FALSE(a->isRotated());
    EXPECT_TRUE(b->isRotated());
    // The sheet stores this frame turned, so it takes 2 × 4 pixels there for a picture that is 4 ×
    // 2 upright.
    EXPECT_EQ(b->getTextureRectInPixels(), Rect(4, 0, 2, 4));
    // The offset runs from the centre of the untrimmed 6 × 6 picture to the centre of the trimmed
    // one, y up: (3, 3) + (1, −1) = (4, 2). A 4 × 2 picture around that point covers x 2 to 6 and
    // y 1 to 3.
    EXPECT_EQ(b->getOffsetInPixels(), Vec2(1, -1));
    EXPECT_EQ(b->getOriginalSizeInPixels(), Size(6, 6));
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(frames->getSpriteFrameByName("missing.png"), nullptr);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(SpriteTest, DrawsATurnedTrimmedFrameUprightAtItsOffset) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
    EXPECT_EQ(sprite->getFrameName(), "b.png");
    sprite->setAnchorPoint(Vec2());
    const engine::Image image = drawn(sprite, 6, 6);
    // The picture (4 × 2) sits at x 2..6, y 1..3 (y up): its top-left pixel is the blue one.
    expectRgba(image, 2, 3, 0, 0, 255, 255);
    expectRgba(image, 5, 4, 0, 255, 0, 255);
    expectRgba(image, 0, 0, 255, 255, 255, 255);
    expectRgba(image, 1, 4, 255, 255, 255, 255);
}

TEST_F(SpriteTest, FlipsTintsAndFadesThePicture) {
    engine::Sprite* sprite = engine::Sprite::create("pixels.png");  // red left half, blue right half
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFileName(), "pixels.png");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    sprite->setAnchorPoint(Vec2());
    sprite->setFlippedX(true);
    engine::Image image = drawn(sprite, 4, 2);
    expectRgba(image, 0, 0, 127, 127, 255, 191);  // half-transparent blue over white
    expectRgba(image, 3, 0, 255, 0, 0, 255);

    // The sprite keeps its settings between draws, so the flip is undone to bring the red half
    // back to column 0.
    sprite->setFlippedX(false);
    sprite->setColor(engine::Color3B(0, 255, 255));
    sprite->setOpacity(128);
    image = drawn(sprite, 4, 2);
    // Opacity 128 leaves about half of the white, 127, and alpha becomes 0.5² + 1 − 0.5 = 0.75, or
    // 191.
    expectRgba(image, 0, 1, 127, 127, 127, 191);  // red tinted by cyan is black, half over white
}

TEST_F(SpriteTest, AnUntexturedSpriteDrawsOnlyItsTextureRect) {
    engine::Sprite* box = engine::Sprite::create();
    box->setAnchorPoint(Vec2());
    box->setContentSize(Size(4, 4));
    // A content size alone paints nothing; without a texture, the texture rect decides what is
    // filled.
    expectRgba(drawn(box, 4, 4), 1, 1, 255, 255, 255, 255);
    box->setTextureRect(Rect(0, 0, 2, 2));
    box->setColor(engine::Color3B(10, 20, 30));
    const engine::Image image = drawn(box, 4, 4);
    // The 2 × 2 rect sits at the bottom left, which is rows 2 and 3 of the picture.
    expectRgba(image, 0, 3, 10, 20, 30, 255);
    expectRgba(image, 3, 0, 255, 255, 255, 255);
}

TEST_F(SpriteTest, RepeatsAWrappingTextureAcrossALargerRect) {
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("pixels.png");
    ASSERT_NE(texture, nullptr);
    texture->setTexParameters({engine::Texture::Filter::Nearest, engine::Texture::Wrap::Repeat, engine::Texture::Wrap::Repeat});
    // The rect is twice as wide as the 4-pixel texture, so columns wrap: 5 reads texture column 1,
    // red, and 7 reads column 3, blue.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, Rect(0, 0, 8, 2));
    sprite->setAnchorPoint(Vec2());
    const engine::Image image = drawn(sprite, 8, 2);
    expectRgba(image, 1, 0, 255, 0, 0, 255);
    expectRgba(image, 5, 0, 255, 0, 0, 255);
    expectRgba(image, 7, 1, 127, 127, 255, 191);
}

TEST_F(SpriteTest, AMissingFileGivesNoSprite) { EXPECT_EQ(engine::Sprite::create("nothing.png"), nullptr); }

}  // namespace
