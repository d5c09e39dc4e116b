/*
 * Checks how avatar downloads deal with redirects and failed answers, using canned responses
 * instead of a network. Each test registers answers by address, starts a download for an avatar
 * path and calls settle() so that every hop and the saving thread can finish. What was asked for
 * is then read from the recorded requests, and what was saved from the avatar files. The avatar
 * path travels as the request's tag, so each hop has to pass it on or the picture would lose its
 * destination.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "social/AvatarFiles.h"
#include "social/SocialFixture.h"

using testing::ElementsAre;

namespace {

// Redirect handling on canned responses, where a chain can be as long as needed.
class AvatarRedirect : public SocialFixture {
protected:
    // Answers a request for the address with status 302, an empty body and these raw headers.
    void hop(const std::string& from, const std::string& headers) { recording->respond(from, 302, "", headers); }
};

TEST_F(AvatarRedirect, TakesTheFirstLocationLineWithoutItsBlanks) {
    // "Content-Location" contains the wanted name but is another header, and the second Location
    // must lose to the first. The blank after "q" would otherwise become part of the next address.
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
    // The one request is the original, so the chain ends there without a retry and without saving
    // the empty body.
    EXPECT_EQ(recording->requests().size(), 1u);
    EXPECT_FALSE(AvatarFiles::exists("5"));
}

TEST_F(AvatarRedirect, FollowsAtMostTenHops) {
    // hop i redirects to hop i + 1, forever.
    for (int i = 0; i <= 12; ++i) {
        // Answers exist for 0 to 12, more than the limit needs. The chain therefore stops at
        // address 10 because of the hop count and not because the next answer is absent.
        hop("http://loop.test/" + std::to_string(i),
            "HTTP/1.1 302 Found\r\nLocation: http://loop.test/" + std::to_string(i + 1) + "\r\n\r\n");
    }
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("5"), "http://loop.test/0");
    settle();
    EXPECT_EQ(recording->requests().size(), 11u);  // the first request and ten redirects
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0);
}

}  // namespace

namespace {

TEST_F(AvatarRedirect, FollowsEveryRedirectStatusWhateverTheHeaderCaseAndResolvesRelativeAddresses) {
    struct Case {
        long status;
        const char* location;
        const char* next;
    };
    const Case cases[] = {
        {301, "Location: http://b.test/moved", "http://b.test/moved"},
        {302, "location: https://b.test/h2", "https://b.test/h2"},
        {303, "LOCATION: /img/x", "http://a.test/img/x"},
        {307, "Location: y.jpg", "http://a.test/pics/y.jpg"},
        {308, "location:   //cdn.test/z?s=1  ", "http://cdn.test/z?s=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The transport keeps the requests of earlier cases, so each case counts from here: one
        // for the picture and one for the redirect.
        const size_t before = recording->requests().size();
        recording->respond("http://a.test/pics/p", c.status, "",
                           "HTTP/2 " + std::to_string(c.status) + "\r\n" + c.location + "\r\n\r\n");
        sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("5"), "http://a.test/pics/p");
        settle();
        const std::vector<std::string> urls = requestedUrls();
        ASSERT_EQ(urls.size(), before + 2);
        EXPECT_EQ(urls.back(), c.next);
        EXPECT_EQ(recording->requests().back().tag, AvatarFiles::pathFor("5"));
    }
}

TEST_F(AvatarRedirect, OnlyATwoHundredAnswerIsSavedAsThePicture) {
    std::string png;
    ASSERT_TRUE(engine::FileUtils::readFile(std::string(PICTORIA_RESOURCES) + "/w800/img/mask.png", png));
    for (long status : {404L, 500L, 304L, 204L, 200L}) {
        SCOPED_TRACE(status);
        // Every status but 204 comes with the same valid picture, so the status alone decides
        // whether it is saved.
        recording->respond("http://a.test/" + std::to_string(status), status, status == 204 ? "" : png);
        sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor(std::to_string(status)),
                                                 "http://a.test/" + std::to_string(status));
    }
    // Pictures are written on another thread, so checking the files before this could miss the one
    // for 200.
    settle();
    for (long status : {404L, 500L, 304L, 204L}) EXPECT_FALSE(AvatarFiles::exists(std::to_string(status))) << status;
    EXPECT_TRUE(AvatarFiles::exists("200"));
    EXPECT_EQ(eventCount("IMAGE_DOWNLOADED_NOTIFICATION"), 1);
}

}  // namespace
