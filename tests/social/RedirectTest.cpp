#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "social/AvatarFiles.h"
#include "social/SocialFixture.h"

using testing::ElementsAre;

namespace {

// Redirect handling on canned responses, where a chain can be as long as needed.
class AvatarRedirect : public SocialFixture {
protected:
    void hop(const std::string& from, const std::string& headers) { recording->respond(from, 302, "", headers); }
    // Runs frames until no transfer is pending (each hop completes on the next frame).
    void settle() {
        for (int i = 0; i < 50 && engine::HttpClient::getInstance()->pendingCount() > 0; ++i) frame();
    }
};

TEST_F(AvatarRedirect, TakesTheFirstLocationLineWithoutItsBlanks) {
    hop("http://a.test/p", "HTTP/1.1 302 Found\r\nContent-Location: no\r\nLocation: http://b.test/q \r\nLocation: http://c.test/\r\n\r\n");
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("5"), "http://a.test/p");
    settle();
    EXPECT_THAT(requestedUrls(), ElementsAre("http://a.test/p", "http://b.test/q"));
    EXPECT_EQ(recording->requests()[1].tag, AvatarFiles::pathFor("5"));
    EXPECT_EQ(recording->requests()[1].connectTimeoutSeconds, 300);
}

TEST_F(AvatarRedirect, DropsARedirectWithoutLocation) {
    hop("http://a.test/none", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n");
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("5"), "http://a.test/none");
    settle();
    EXPECT_EQ(recording->requests().size(), 1u);
    EXPECT_FALSE(AvatarFiles::exists("5"));
}

TEST_F(AvatarRedirect, FollowsAtMostTenHops) {
    // hop i redirects to hop i + 1, forever.
    for (int i = 0; i <= 12; ++i) {
        hop("http://loop.test/" + std::to_string(i),
            "HTTP/1.1 302 Found\r\nLocation: http://loop.test/" + std::to_string(i + 1) + "\r\n\r\n");
    }
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("5"), "http://loop.test/0");
    settle();
    EXPECT_EQ(recording->requests().size(), 11u);  // the first request and ten redirects
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0);
}

}  // namespace
