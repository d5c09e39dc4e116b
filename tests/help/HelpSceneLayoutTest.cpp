#include <string>

#include "HelpSceneTest.h"
#include "support/NodeSearch.h"

using testsupport::liesInside;
using testsupport::worldBox;

namespace {

// The friend's message picture has its tail at its right end, hanging this far below its
// body, beside the question box.
constexpr float kMessageTail = 20;

}  // namespace

// On every screen class the friend's message, the avatar, the question box and the answer
// slots each keep their own place, and the phrase stays inside its box.
TEST_F(HelpSceneTest, TheMessageAvatarQuestionAndSlotsDoNotOverlapOnEveryScreenClass) {
    for (const ScreenClass& c : kScreenClasses) {
        useScreen(c.type, c.tall, c.height);
        for (int level : {3, 5}) {  // three and four lines of text
            SCOPED_TRACE(c.name + std::string(", level ") + std::to_string(level));
            HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, level);
            const engine::Rect box = worldBox(scene->getChildByName("questionBox"));
            const engine::Rect message = worldBox(scene->getChildByName("friendMessage"));
            const engine::Rect avatar = worldBox(scene->getChildByName("avatarFrame"));
            EXPECT_GT(box.size.height, 100);
            // Apart from the message's body by a clear gap, not touching it.
            EXPECT_LE(box.getMaxY(), message.getMinY() + kMessageTail - 12);
            EXPECT_FALSE(avatar.intersectsRect(box));
            EXPECT_GT(box.getMinX(), worldBox(testsupport::findNamed(scene, "friendsTab")).getMaxX());
            for (int slot = 0; slot < static_cast<int>(scene->board().getSlotStates().size()); ++slot)
                EXPECT_LT(worldBox(scene->board().getAnswerContainer()->getChildByTag(slot)).getMaxY(), box.getMinY());
            EXPECT_TRUE(liesInside(worldBox(scene->getChildByName("question")), box));
            leaveScene();
        }
    }
}
