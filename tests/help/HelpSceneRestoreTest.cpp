/*
 * Restores a profile while a friend's puzzle is open: the header must follow the new coins and
 * position, where 523 shows as level 53 (523 / 10 + 1), and the friend's level 7 must stay.
 */
#include "HelpSceneTest.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"
#include "support/RecordingHost.h"

TEST_F(HelpSceneTest, AProfileRestoredOverAFriendsPuzzleShowsItsCoinsAndLevel) {
    startAt(4);
    HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, 7);
    ASSERT_TRUE(testsupport::RecordingHost::callNative("restoreSyncData", {"523", "900", "0", "0", "0", "0"}));
    EXPECT_EQ(testsupport::labelText(scene, "coinCount"), "900");
    auto* level = dynamic_cast<engine::Label*>(testsupport::findNamed(scene, "levelNumber"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "53");
    EXPECT_EQ(scene->getLevel(), 7) << "the friend's puzzle stays";
}
