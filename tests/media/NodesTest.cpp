/*
 * Checks the engine's drawable nodes by comparing their sizes, state and drawn pixels with values
 * worked out by hand. Picture tests go through drawn(), which visits a node with a CpuRenderer
 * over opaque white, so a pixel the node leaves alone reads 255 in all four channels. Tests that
 * need time to pass step the Director's mainLoop with fixed sixtieths of a second. The label
 * redraw test uses a renderer that records textures and their revisions instead of painting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/drawing/CpuRenderer.h"
#include "engine/text/Label.h"
#include "engine/nodes/LayerGradient.h"
#include "engine/nodes/src/NineSlice.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/drawing/RenderTarget.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/text/TextRasterizer.h"
#include "engine/drawing/Texture.h"
#include "media/EngineFixture.h"
#include "media/PixelChecks.h"
#include "media/TestFont.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class NodesTest : public EngineFixture {};

// The transform maps y to h − y, because nodes count y upwards and image rows count downwards:
// with h = 2, the unit from y 1 to 2 lands in row 0. The node needs no scene or parent.
engine::Image drawn(engine::Node* node, int w, int h) {
    engine::Image image = solidImage(w, h, 255, 255, 255, 255);
    engine::CpuRenderer renderer(image, engine::AffineTransform(1, 0, 0, -1, 0, static_cast<float>(h)));
    node->visit(renderer, engine::AffineTransform::identity());
    return image;
}

// The 10-unit caps keep their size, so the centre gets 100 − 10 − 10 = 80 by 50 − 10 − 10 = 30.
// Patches run row by row from the top left: 0 is that corner, 4 the centre, 8 the bottom-right
// corner.
TEST(NineSlice, KeepsTheCornersAndStretchesTheRest) {
    const auto patches = engine::NineSlice::layout(Size(30, 30), Rect(10, 10, 10, 10), Size(100, 50));
    ASSERT_EQ(patches.size(), 9u);
    // Top-left patch of the picture is the top-left corner of the node (y up).
    EXPECT_EQ(patches[0].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(patches[0].destination, Rect(0, 40, 10, 10));
    EXPECT_EQ(patches[4].source, Rect(10, 10, 10, 10));
    EXPECT_EQ(patches[4].destination, Rect(10, 10, 80, 30));
    EXPECT_EQ(patches[8].destination, Rect(90, 0, 10, 10));
}

// Two 10-wide caps do not fit into a width of 10, so each shrinks to 5 and patch 1 is already the
// right cap. The height of 40 still holds full caps, so the top row starts at 40 − 10 = 30.
TEST(NineSlice, ShrinksTheCapsWhenTheSizeIsTooSmall) {
    const auto patches = engine::NineSlice::layout(Size(30, 30), Rect(10, 10, 10, 10), Size(10, 40));
    // No middle column left: two columns of three rows.
    ASSERT_EQ(patches.size(), 6u);
    EXPECT_EQ(patches[0].destination, Rect(0, 30, 5, 10));
    EXPECT_EQ(patches[1].destination, Rect(5, 30, 5, 10));
}

TEST_F(NodesTest, NineSliceSpriteTakesItsPreferredSize) {
    // The insets leave one column of the 4 × 2 picture as a cap on either side and no cap above or
    // below. At width 10 the columns split into 1 + 8 + 1.
    engine::Scale9Sprite* box = engine::Scale9Sprite::create("pixels.png", Rect(), Rect(1, 0, 2, 2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(4, 2));
    box->setPreferredSize(Size(10, 2));
    box->setAnchorPoint(Vec2());
    EXPECT_EQ(box->getContentSize(), Size(10, 2));
    const engine::Image image = drawn(box, 10, 2);
    expectRgba(image, 0, 0, 255, 0, 0, 255);  // left cap: red
    expectRgba(image, 9, 1, 127, 127, 255, 191);  // right cap: half blue (alpha blends as a² + 1 − a)
}

TEST_F(NodesTest, ProgressBarShowsItsPercentageFromTheMidpoint) {
    engine::Texture* texture = engine::Texture::create(solidImage(10, 2, 0, 0, 0, 255));
    engine::ProgressBar* bar = engine::ProgressBar::create(engine::Sprite::createWithTexture(texture));
    ASSERT_NE(bar, nullptr);
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect shown;
    };
    // The visible part starts at midpoint × (1 − fraction): midpoint 1 at 30 % gives 0.7, midpoint
    // 0.5 at 50 % gives 0.25. The y rate of 0 keeps the full height visible, even at 0 %.
    const Case cases[] = {
        {{1, 0}, {1, 0}, 30, Rect(0.7f, 0, 0.3f, 1)},
        {{0, 0}, {1, 0}, 30, Rect(0, 0, 0.3f, 1)},
        {{0.5f, 0.5f}, {1, 0}, 50, Rect(0.25f, 0, 0.5f, 1)},
        {{1, 0}, {1, 0}, 100, Rect(0, 0, 1, 1)},
        {{1, 0}, {1, 0}, 0, Rect(1, 0, 0, 1)},
    };
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const Rect shown = bar->getVisibleFraction();
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 1e-5) << c.percent;
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-5) << c.percent;
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-5) << c.percent;
    }
    // The loop left the bar at 0 %, so the percentage is set again, while the rate (1, 0) carries
    // over. Columns 7 to 9 of ten are then black.
    bar->setMidpoint(Vec2(1, 0));
    bar->setPercentage(30);
    bar->setAnchorPoint(Vec2());
    const engine::Image image = drawn(bar, 10, 2);
    expectRgba(image, 6, 0, 255, 255, 255, 255);
    expectRgba(image, 7, 0, 0, 0, 0, 255);
    expectRgba(image, 9, 1, 0, 0, 0, 255);
}

TEST_F(NodesTest, MaskKeepsThePictureOnlyWhereItIsOpaque) {
    // Mask: opaque on its top half. Picture: solid green.
    engine::Image maskPixels(4, 4);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) maskPixels.pixel(x, y)[3] = 255;
    }
    engine::Sprite* mask = engine::Sprite::createWithTexture(engine::Texture::create(maskPixels));
    engine::Sprite* picture = engine::Sprite::createWithTexture(engine::Texture::create(solidImage(6, 6, 0, 200, 0, 255)));
    mask->setPosition(2, 2);
    picture->setPosition(2, 2);
    // The mask must be rendered first: it replaces what the target holds, alpha included. The
    // picture is then multiplied by that alpha, and its Zero factor drops the mask's colour. Over
    // alpha 255 the green stays, over alpha 0 all four channels become 0.
    mask->setBlendFunc({engine::BlendFunc::Factor::One, engine::BlendFunc::Factor::Zero});
    picture->setBlendFunc({engine::BlendFunc::Factor::DstAlpha, engine::BlendFunc::Factor::Zero});
    engine::RenderTarget* target = engine::RenderTarget::create(4, 4);
    ASSERT_NE(target, nullptr);
    target->begin();
    target->render(mask);
    target->render(picture);
    target->end();
    const engine::Image& result = target->getTexture()->getImage();
    ASSERT_EQ(result.width(), 4);
    // Bottom-up rows: rows 2 and 3 of the texture are the top of the target.
    expectRgba(result, 1, 3, 0, 200, 0, 255);
    expectRgba(result, 2, 2, 0, 200, 0, 255);
    expectRgba(result, 1, 0, 0, 0, 0, 0);
    expectRgba(result, 3, 1, 0, 0, 0, 0);
    // The target's own sprite shows it upright.
    const engine::Image shown = drawn(target, 4, 4);
    expectRgba(shown, 1, 0, 0, 200, 0, 255);
    expectRgba(shown, 1, 3, 255, 255, 255, 255);
}

TEST_F(NodesTest, RenderTargetSizeIsInUnitsTimesTheContentScale) {
    engine::Director::getInstance()->setContentScaleFactor(2.5f);
    engine::RenderTarget* target = engine::RenderTarget::create(100, 41);
    ASSERT_NE(target, nullptr);
    // The sides are 100 × 2.5 = 250 and 41 × 2.5 = 102.5, whose half pixel is dropped. A zero side
    // gives no target.
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 250);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 102);
    EXPECT_EQ(engine::RenderTarget::create(0, 5), nullptr);
}

// Halfway down, red is (101 + 255) / 2 = 178 and green (213 + 255) / 2 = 234. Red changes by about
// 1.5 a row, so the tolerance of 4 allows two rows of drift.
TEST_F(NodesTest, GradientRunsFromTheStartColourAtTheTopToTheEndAtTheBottom) {
    engine::LayerGradient* layer =
        engine::LayerGradient::create(engine::Color4B(101, 213, 255, 255), engine::Color4B(255, 255, 255, 255), 4, 100);
    const engine::Image image = drawn(layer, 4, 100);
    expectRgba(image, 2, 0, 101, 213, 255, 255, 4);
    expectRgba(image, 2, 99, 255, 255, 255, 255, 4);
    expectRgba(image, 2, 50, 178, 234, 255, 255, 4);
}

// The rasterizer measures in pixels and the label reports units, so at a scale of 2 the measured
// sizes are halved.
TEST_F(NodesTest, LabelContentSizeIsTheMeasuredTextInUnits) {
    engine::Director::getInstance()->setContentScaleFactor(2);
    engine::Label* label = engine::Label::createWithTTF("Hello", testFontPath(), 20);
    ASSERT_NE(label, nullptr);
    auto style = engine::TextStyle{};
    style.fontFile = testFontPath();
    style.fontSize = 20;
    style.pixelsPerUnit = 2;
    const auto measured = engine::TextRasterizer::rasterize("Hello", style);
    EXPECT_FLOAT_EQ(label->getContentSize().width, measured->contentWidth / 2.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, measured->contentHeight / 2.0f);
    const float oneLine = label->getContentSize().height;
    label->setString("Hello\nagain");
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * oneLine);
    label->setString("a few words that wrap");
    // The limit is in units, so a line may take 120 pixels at this scale. The width is checked
    // before the outline goes on, since an outline widens the content.
    label->setMaxLineWidth(60);
    EXPECT_GT(label->getLineCount(), 2);
    EXPECT_LE(label->getContentSize().width, 60);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 5);
    EXPECT_EQ(label->getString(), "a few words that wrap");
}

// Remembers the revision of every texture drawn.
class TextureRevisions : public engine::Renderer {
public:
    // One entry per draw call, in order. The revision is copied at that moment, because the same
    // texture may be repainted later.
    std::vector<std::pair<const engine::Texture*, uint64_t>> drawn;
    void drawTriangles(const engine::Texture* texture, const engine::Vertex*, size_t, const uint16_t*, size_t,
                       engine::BlendFunc) override {
        drawn.emplace_back(texture, texture ? texture->getRevision() : 0);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// Setters are expected to leave the picture alone until visit() needs it: all changes before a
// visit cost one new revision together, and a visit without changes costs none.
TEST_F(NodesTest, LabelDrawsItsPictureOnlyWhenDrawnAfterAChange) {
    engine::Label* label = engine::Label::createWithTTF("Hello", testFontPath(), 20);
    label->setTextColor(engine::Color4B(4, 66, 89, 255));
    label->enableShadow(engine::Color4B(0, 0, 0, 69), Size(0, -1));
    label->setString("Hello again");
    label->enableGlow(engine::Color4B(66, 141, 169, 255));
    TextureRevisions renderer;
    label->visit(renderer, engine::AffineTransform::identity());
    label->visit(renderer, engine::AffineTransform::identity());
    ASSERT_EQ(renderer.drawn.size(), 2u);
    EXPECT_EQ(renderer.drawn[0].second, 1u) << "one picture for all the setters before the first draw";
    EXPECT_EQ(renderer.drawn[1], renderer.drawn[0]) << "and none while nothing changes";

    label->setTextColor(engine::Color4B(255, 0, 0, 255));
    label->setTextColor(engine::Color4B(0, 0, 255, 255));
    label->visit(renderer, engine::AffineTransform::identity());
    // The label repaints the texture it already has instead of making a new one.
    EXPECT_EQ(renderer.drawn[2].first, renderer.drawn[0].first);
    EXPECT_EQ(renderer.drawn[2].second, 2u);
}

TEST_F(NodesTest, LabelWithoutItsFontMeasuresNothing) {
    engine::Label* label = engine::Label::createWithTTF("Hi", "fonts/missing.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getString(), "Hi");
}

TEST_F(NodesTest, ParticlesEmitFallAndTheSystemRemovesItselfWhenDone) {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // 100 particles living 2 s, emitted for 1 s, thrown down at 100 units a second.
    engine::ParticleSystem* confetti = engine::ParticleSystem::create("burst.plist");
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->getPosition(), Vec2(320, 900));
    // The rate is the particle count divided by the lifespan: 100 / 2 = 50 a second.
    EXPECT_FLOAT_EQ(confetti->getEmissionRate(), 50);
    EXPECT_NE(confetti->getTexture(), nullptr);
    EXPECT_EQ(confetti->getBlendFunc(), engine::BlendFunc::additive());
    scene->addChild(confetti);
    // Thirty frames are half a second, so about 50 × 0.5 = 25 particles; the margin of 2 absorbs
    // rounding at frame borders.
    for (int frame = 0; frame < 30; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_NEAR(static_cast<double>(confetti->getParticleCount()), 25, 2);
    EXPECT_TRUE(confetti->isActive());
    // Positions are relative to the system, which itself sits at (320, 900), so a falling particle
    // has a negative y.
    for (const auto& particle : confetti->getParticles()) {
        EXPECT_LT(particle.velocity.y, -99);  // thrown down, pulled down
        EXPECT_LE(std::abs(particle.position.x), 100);
        EXPECT_LT(particle.position.y, 0);
    }
    // After 75 frames, or 1.25 s, emission has stopped at its 1 s with about 50 particles, and
    // none has yet lived its 2 s.
    for (int frame = 0; frame < 45; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_FALSE(confetti->isActive());
    EXPECT_NEAR(static_cast<double>(confetti->getParticleCount()), 50, 2);
    // The last particles, born at about 1 s, are gone by about 3 s. From here only the scene is
    // asked, since confetti may no longer point to a live object.
    for (int frame = 0; frame < 60 * 3; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// A file may ask for 83,333,300 particles (7 GB reserved once) or a lifespan so short that one
// frame would emit forever: the system holds what the game can use and each frame ends.
TEST_F(NodesTest, ParticlesAFileAsksForAreBounded) {
    struct Case {
        float maxParticles, lifespan;
        int held;
    };
    // The held count is maxParticles brought into the range 0 to kMaxParticles, so −5 becomes 0.
    // The third row keeps its 100, but its rate of 100 / 1e-30 = 1e32 a second must not keep the
    // update from returning.
    const Case cases[] = {
        {83333300.0f, 1, engine::ParticleSystem::kMaxParticles},
        {1e30f, 1, engine::ParticleSystem::kMaxParticles},
        {100, 1e-30f, 100},
        {-5, 1, 0},
    };
    for (const Case& c : cases) {
        const engine::ValueMap file{{"maxParticles", engine::Value(c.maxParticles)},
                                    {"particleLifespan", engine::Value(c.lifespan)},
                                    {"blendFuncSource", engine::Value(1e30f)}};
        engine::ParticleSystem* system = engine::ParticleSystem::createWithDictionary(file, "");
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), c.held) << c.maxParticles;
        system->update(1.0f / 60);
        EXPECT_LE(system->getParticleCount(), static_cast<size_t>(c.held)) << c.maxParticles;
        // The file's 1e30 names no blend factor, so the source falls back to One.
        EXPECT_EQ(system->getBlendFunc().source, engine::BlendFunc::Factor::One);
    }
}

TEST_F(NodesTest, BackgroundLoadsCallBackOnTheMainThreadInALaterFrame) {
    auto* director = engine::Director::getInstance();
    auto* cache = engine::TextureCache::getInstance();
    std::vector<engine::Texture*> loaded;
    cache->addImageAsync("pixels.png", [&](engine::Texture* t) { loaded.push_back(t); });
    cache->addImageAsync("pixels.png", [&](engine::Texture* t) { loaded.push_back(t); });
    cache->addImageAsync("nothing.png", [&](engine::Texture* t) { loaded.push_back(t); });
    EXPECT_EQ(cache->pendingCount(), 3);
    const auto caller = std::this_thread::get_id();
    // Callbacks are delivered from mainLoop, so frames must keep running until all three have
    // come; 2000 rounds of at least 1 ms bound the wait.
    for (int i = 0; i < 2000 && loaded.size() < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        director->mainLoop(1.0f / 60);
        EXPECT_EQ(std::this_thread::get_id(), caller);
    }
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(cache->pendingCount(), 0);
    // These indices rely on callbacks arriving in request order. Both requests for one file get
    // the same texture, and a failed load still calls back, with null.
    EXPECT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[0], loaded[1]);
    EXPECT_EQ(loaded[2], nullptr);
    EXPECT_EQ(cache->getTextureForKey("pixels.png"), loaded[0]);

    // Even for a picture already cached, the callback waits for the next frame instead of running
    // inside addImageAsync.
    bool cachedCalledBack = false;
    cache->addImageAsync("pixels.png", [&](engine::Texture*) { cachedCalledBack = true; });
    EXPECT_FALSE(cachedCalledBack);
    director->mainLoop(1.0f / 60);
    EXPECT_TRUE(cachedCalledBack);
}

}  // namespace
