// Deeply nested JSON from the host or in a level file is refused without exhausting the stack.
#include <string>

#include "catalogue/LevelFile.h"
#include "social/SocialFixture.h"

namespace {

// A million levels: far beyond what a recursive parser survives on an 8 MiB stack.
std::string nested(const std::string& open, const std::string& close, bool closed) {
    const int kDepth = 1000000;
    std::string text;
    text.reserve(kDepth * (open.size() + close.size()));
    for (int i = 0; i < kDepth; ++i) text += open;
    if (closed)
        for (int i = 0; i < kDepth; ++i) text += close;
    return text;
}

TEST(DeepNesting, ALevelFileNestedAMillionDeepParsesWithoutEntries) {
    LevelFile file;
    for (bool closed : {false, true}) {
        file.parse(nested("[", "]", closed));
        EXPECT_EQ(file.entryCount(), closed ? 1 : 0);
        EXPECT_EQ(file.stringField(0, "name"), "");
    }
}

using DeepSocialJson = SocialFixture;

TEST_F(DeepSocialJson, IsRejectedOrIgnoredAndStoresNothing) {
    SyncHelper& store = *sharedSyncHelper();
    store.handleScoreDownloaded(nested("[", "]", false));
    store.handleFriendsDownloaded(nested("[{\"id\":", "}]", false));
    store.handleAppCardMessage(nested("{\"id\":", "}", false));
    EXPECT_EQ(boxes.size(), 3u);

    // Closed nesting is well-formed JSON whose elements are not friends.
    store.handleScoreDownloaded(nested("[", "]", true));
    store.handleFriendsDownloaded(nested("[", "]", true));
    for (const StoredList& file : {StoredList("scores.plist", "scores"), StoredList("friends.plist", "friends")})
        EXPECT_TRUE(file.read().empty());
    EXPECT_EQ(store.getNoOfPendingMessages(), 0);
}

}  // namespace
