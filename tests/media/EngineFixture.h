/*
 * Gives media tests a common starting state by resetting the engine's shared objects before and
 * after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"

// A fresh engine for each test: design area 640 × 960, content scale 1, assets from the
// suite's data folder (then the repository's resources).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that the sizes set next are not undone by it.
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setDesignResolutionSize(640, 960);
        engine::Director::getInstance()->setContentScaleFactor(1);
        engine::FileUtils::getInstance()->setAssetRoot(PICTORIA_RESOURCES);
        engine::FileUtils::getInstance()->setSearchPaths({MEDIA_TEST_DATA});
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override {
        // Cleared again, so that no scene or cached texture reaches a test that uses another
        // fixture.
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
};
