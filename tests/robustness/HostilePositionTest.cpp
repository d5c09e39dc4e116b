// Positions the host sends in request data beyond what an int holds are kept at its end,
// never wrapped into a negative or small position.
#include <climits>

#include "social/SocialFixture.h"

namespace {

using HostilePosition = SocialFixture;

TEST_F(HostilePosition, BeyondTheIntRangeIsKeptAtItsEnd) {
    sharedSyncHelper()->handleRecieveFBRequest("a", "7", "Ann", "ask:99999999999999999999");
    sharedSyncHelper()->handleRecieveFBRequest("b", "7", "Ann", "solved:4294967297");
    engine::ValueVector stored = storedList("messages.plist", "messages");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].asValueMap().at("pos").asInt(), INT_MAX);
    EXPECT_EQ(stored[1].asValueMap().at("pos").asInt(), INT_MAX);
}

}  // namespace
