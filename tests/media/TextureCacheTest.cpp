/*
 * The texture cache is exercised here through the one shared instance it hands out. Pictures go in
 * by file name, sometimes with a wanted width, and the tests look at what was decoded, what stays
 * in memory after a frame is drawn, and what remains once nobody holds a texture. The idle budget
 * belongs to that shared instance, so a test that changes it affects later ones unless it is put
 * back.
 */
#include "engine/drawing/TextureCache.h"

#include "engine/base/src/AutoreleasePool.h"
#include "engine/nodes/Sprite.h"
#include "engine/backend/sdl/SoftwareScreen.h"
#include "media/EngineFixture.h"
#include "media/PixelChecks.h"

namespace {

class TextureCacheTest : public EngineFixture {
protected:
    void TearDown() override {
        // The cache outlives the fixture, so a budget of 0 or 300 left here would carry over into
        // the next test.
        cache->setIdleBudget(engine::TextureCache::kDefaultIdleBudget);
        EngineFixture::TearDown();
    }
    engine::TextureCache* cache = engine::TextureCache::getInstance();
};

TEST_F(TextureCacheTest, PictureShownSmallIsDecodedSmallButSizedAsItsFile) {
    engine::Texture* small = cache->addImage("emojis/0001.webp", 40);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getImage().width(), 40);
    EXPECT_EQ(small->getImage().height(), 40);
    EXPECT_EQ(small->getPixelsWide(), 160);
    EXPECT_EQ(small->getContentSize(), engine::Size(160, 160));
    engine::Texture* full = cache->addImage("emojis/0001.webp");
    ASSERT_NE(full, nullptr);
    // The 40-pixel decode is not reused for a full-size request, which would otherwise show a
    // blurred picture.
    EXPECT_NE(full, small);
    EXPECT_EQ(full->getImage().width(), 160);
    // Never scaled up; other formats decode whole.
    EXPECT_EQ(cache->addImage("emojis/0001.webp", 400)->getImage().width(), 160);
    EXPECT_EQ(cache->addImage("pixels.png", 1)->getImage().width(), 4);
}

TEST_F(TextureCacheTest, FilePicturesLeaveMemoryOnceDrawnAndComeBackWhenRead) {
    engine::Sprite* fromFile = engine::Sprite::create("pixels.png");
    engine::Sprite* made = engine::Sprite::createWithTexture(engine::Texture::create(solidImage(2, 2, 0, 0, 255, 255)));
    ASSERT_TRUE(fromFile && made);
    for (engine::Sprite* sprite : {fromFile, made}) {
        sprite->setPosition(320, 480);
        sprite->setScale(40);
    }
    // A copy by value, so it still has the pixels to compare after the texture has dropped its
    // own.
    const engine::Image before = fromFile->getTexture()->getImage();
    engine::SoftwareScreen screen(64, 96, engine::Size(640, 960));
    ASSERT_TRUE(screen.isValid());
    screen.drawFrame({fromFile, made});
    EXPECT_FALSE(fromFile->getTexture()->holdsPixels());
    EXPECT_TRUE(made->getTexture()->holdsPixels()) << "made in memory: nothing to read it again from";
    EXPECT_EQ(fromFile->getTexture()->getImage().pixels(), before.pixels());
    EXPECT_TRUE(fromFile->getTexture()->holdsPixels());
}

TEST_F(TextureCacheTest, KeepsIdlePicturesWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    // Decoded: pixels.png and pixels.webp 32 bytes each, green.jpg 256, sheet.png 128.
    cache->setIdleBudget(300);
    engine::RefPtr<engine::Texture> held(cache->addImage("sheet.png"));
    ASSERT_TRUE(cache->addImage("pixels.png") && cache->addImage("pixels.webp"));
    cache->addImage("pixels.png");  // used again: now more recent than the WebP
    ASSERT_NE(cache->addImage("green.jpg"), nullptr);
    // Emptying the pool drops its references, leaving only sheet.png held: 32 + 32 + 256 = 320
    // bytes become idle.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(cache->idleBytes(), 320u);
    // Setting the same budget again trims at once: dropping the 32-byte WebP gives 288, which fits
    // in 300.
    cache->setIdleBudget(300);
    EXPECT_EQ(cache->idleBytes(), 288u);
    EXPECT_EQ(cache->getTextureForKey("pixels.webp"), nullptr) << "the least recently used idle one";
    EXPECT_NE(cache->getTextureForKey("pixels.png"), nullptr);
    cache->setIdleBudget(0);
    EXPECT_EQ(cache->idleBytes(), 0u);
    EXPECT_EQ(cache->getTextureForKey("sheet.png"), held.get()) << "in use, so never dropped";
}

}  // namespace
