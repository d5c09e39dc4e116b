/*
 * Checks how a frame's pixel size becomes a screen class, a design resolution 640 wide, a picture
 * folder and its scale. A table of frames runs through one parameterised test; a separate test
 * pins the edge where a float aspect meets a double threshold.
 */
#include "app/ScreenSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Width and height are the input, the other fields what `forFrame` must return for them.
struct FrameCase {
    int width, height;
    int screenType;
    bool tall;
    float designHeight;
    const char* folder;
    float scale;
};

class ScreenSetupForFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(ScreenSetupForFrame, PicksClassResolutionAndFolder) {
    const FrameCase& c = GetParam();
    ScreenSetup setup = ScreenSetup::forFrame(c.width, c.height);
    EXPECT_EQ(setup.screenType, c.screenType);
    EXPECT_EQ(setup.tallScreen, c.tall);
    EXPECT_FLOAT_EQ(setup.designWidth, 640);
    EXPECT_NEAR(setup.designHeight, c.designHeight, 0.05);
    EXPECT_EQ(setup.resourceFolder, c.folder);
    EXPECT_FLOAT_EQ(setup.contentScale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenSetupForFrame,
    testing::Values(FrameCase{1080, 2340, 2, true, 1386.67f, "w1600", 2.5f},
                    FrameCase{1080, 1920, 2, false, 1136, "w1600", 2.5f},
                    FrameCase{720, 1280, 2, false, 1136, "w800", 1.25f},
                    // float(1280/800) is a hair above the double 1.6
                    FrameCase{800, 1280, 3, false, 1048, "w800", 1.25f},
                    FrameCase{768, 1024, 0, false, 854, "w800", 1.25f},
                    FrameCase{640, 960, 1, false, 960, "w800", 1.25f}),
    [](const testing::TestParamInfo<FrameCase>& info) {
        // Gives names such as 1080x2340. GoogleTest needs them unique, so a frame can't be listed
        // twice.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(ScreenSetup, FloatAspectOfExactly176FallsBelowTheDoubleThreshold) {
    // 1.76f widened to double is 1.7599999904..., so the class is 3, not 2.
    ASSERT_LT(static_cast<double>(1.76f), 1.76);
    ScreenSetup setup = ScreenSetup::forFrame(625, 1100);  // 1100 / 625 = 1.76 exactly
    EXPECT_EQ(setup.screenType, 3);
    EXPECT_FLOAT_EQ(setup.designHeight, 1048);
}

}  // namespace
