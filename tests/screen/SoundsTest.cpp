/*
 * Checks that the profile's sound switch is asked on each play: a sound requested while it is off
 * is dropped, not kept for later, and names become paths under sounds/ with the .mp3 ending.
 */
#include "screen/Sounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profile/GameHelper.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class SoundsTest : public testsupport::GameTest {};

TEST_F(SoundsTest, PlayOnlyWhileTheProfilesSwitchIsOn) {
    Sounds::play("Kivo_BuyItem");
    GameHelper::sharedGame()->setSoundEnabled(false);
    Sounds::play("Kivo_Correct");
    GameHelper::sharedGame()->setSoundEnabled(true);
    Sounds::play("Kivo_TabSwitch");
    EXPECT_THAT(soundsPlayed(), ElementsAre("sounds/Kivo_BuyItem.mp3", "sounds/Kivo_TabSwitch.mp3"));
    EXPECT_EQ(audio->log().entries().front().field("volume"), "1");
}

}  // namespace
