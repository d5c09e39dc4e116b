/*
 * Runs avatar downloads end to end: a score list from the host names the friends, the real HTTP
 * client fetches their pictures from a loopback server, and the results are saved as JPEG files.
 * deliver() starts the transfers and settle() runs frames until they are done, so files, request
 * counts and events are checked only after it. The servers answer with fixed replies built by ok()
 * and redirect().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

#include "engine/network/src/CurlHttpTransport.h"
#include "engine/media/Image.h"
#include "media/LoopbackHttpServer.h"
#include "social/AvatarFiles.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;

namespace {

// A 4 x 4 opaque orange PNG, as a picture service would send it.
std::string pngBody() {
    engine::Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = 250, p[1] = 120, p[2] = 10, p[3] = 255;
        }
    // One file per test process: ctest runs the tests of this suite side by side.
    const std::string path =
        std::filesystem::temp_directory_path() / ("pictoria-avatar-body-" + std::to_string(::getpid()) + ".png");
    image.savePng(path);
    std::string bytes;
    engine::FileUtils::readFile(path, bytes);
    std::filesystem::remove(path);
    return bytes;
}

std::string ok(const std::string& body) {
    // Content-Length is taken from the body itself, so the client knows where the picture ends
    // whatever its size.
    return "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string redirect(const std::string& location) {
    return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n";
}

// Avatars over a real HTTP client and a server on 127.0.0.1.
class AvatarDownload : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The base set-up has to come first; the real transport then replaces the one it leaves in
        // place.
        useTransport(std::make_unique<engine::CurlHttpTransport>());
    }

    void deliver(const std::string& json, const std::string& graph) {
        // The endpoint must be set before the avatars are shown, since the picture addresses are
        // built from it.
        engine::Settings::getInstance()->setString(SyncHelper::GRAPH_ENDPOINT_KEY, graph);
        ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {json}));
        showAvatars();
    }

    // Runs frames until every transfer (redirects included) has completed; bounded by the
    // transfers' own latency on the loopback, not by a timed expectation.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // At least one frame runs even if nothing seems to be pending. Both conditions are needed:
        // a transfer may have ended while its result still waits in the main thread's queue. After
        // 20 seconds the loop gives up, and the checks that follow report what is absent.
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frame();
        } while ((engine::HttpClient::getInstance()->pendingCount() > 0 ||
                  engine::Director::getInstance()->getMainThreadQueue()->hasPending()) &&
                 std::chrono::steady_clock::now() < deadline);
    }

    static bool isJpeg(const std::string& path) {
        std::string bytes;
        // FF D8 is the marker that opens a JPEG file. The length is checked first, so an empty or
        // cut-off file is not taken for one.
        return engine::FileUtils::readFile(path, bytes) && bytes.size() > 2 && bytes.compare(0, 2, "\xFF\xD8") == 0;
    }
};

TEST_F(AvatarDownload, FetchesEachMissingPictureOnceAndSavesItAsJpeg) {
    const std::string body = pngBody();
    LoopbackHttpServer server({{"/1/picture?width=100&height=100", ok(body)}, {"/2/picture?width=100&height=100", ok(body)}});
    const std::string json = R"([{"id":"1","score":3,"name":"A"},{"id":"2","score":4,"name":"B"}])";
    deliver(json, server.url(""));
    settle();
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(eventCount("IMAGE_DOWNLOADED_NOTIFICATION"), 2);
    for (const char* id : {"1", "2"}) {
        const std::string path = AvatarFiles::pathFor(id);
        EXPECT_TRUE(isJpeg(path)) << path;
        auto saved = engine::Image::load(path);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->width(), 4);
        // The PNG sent was exactly 250 here, but JPEG loses some precision, hence the tolerance of
        // 8.
        EXPECT_NEAR(saved->pixel(1, 1)[0], 250, 8);
        EXPECT_EQ(saved->pixel(1, 1)[3], 255);
    }

    // The same list again: nothing is fetched twice.
    deliver(json, server.url(""));
    settle();
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(AvatarDownload, FollowsARedirectChainToTheSamePath) {
    // Each hop on its own server, since a route must name the next server's address.
    LoopbackHttpServer cdn({{"/pictures/9.png", ok(pngBody())}});
    LoopbackHttpServer middle({{"/hop", redirect(cdn.url("/pictures/9.png"))}});
    LoopbackHttpServer graph({{"/9/picture?width=100&height=100", redirect(middle.url("/hop"))}});
    deliver(R"([{"id":"9","score":1,"name":"Nine"}])", graph.url(""));
    settle();
    // One request on each of the three servers: the chain is followed once, without repeats.
    EXPECT_EQ(graph.requestCount() + middle.requestCount() + cdn.requestCount(), 3);
    EXPECT_TRUE(isJpeg(AvatarFiles::pathFor("9")));
    // The hops in between announce nothing; only the saved picture does.
    EXPECT_EQ(eventCount("IMAGE_DOWNLOADED_NOTIFICATION"), 1);
}

TEST_F(AvatarDownload, AFailedOrUndecodableDownloadLeavesNoFile) {
    LoopbackHttpServer server({{"/broken.png", ok("not a picture")}});
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/x.png";
    // Three ways to fail: a complete answer that is no picture, a path the server has no route
    // for, and a port where nobody listens.
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("a"), server.url("/broken.png"));
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("b"), server.url("/missing.png"));
    sharedSyncHelper()->downloadAndSaveImage(AvatarFiles::pathFor("c"), unreachable);
    settle();
    // The third download never reaches this server, so only two requests are counted.
    EXPECT_EQ(server.requestCount(), 2);
    for (const char* id : {"a", "b", "c"}) EXPECT_FALSE(std::filesystem::exists(AvatarFiles::pathFor(id))) << id;
    EXPECT_EQ(eventCount("IMAGE_DOWNLOADED_NOTIFICATION"), 0);
}

TEST_F(AvatarDownload, AnIdWithDotsAndSlashesIsSavedInsideTheAvatarFolder) {
    // The slash of the id arrives encoded as %2F, so it stays one part of the address and doesn't
    // split the path.
    LoopbackHttpServer server({{"/..%2Fescape/picture?width=100&height=100", ok(pngBody())}});
    deliver(R"([{"id":"../escape","score":1,"name":"Eve"}])", server.url(""));
    settle();
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(isJpeg(AvatarFiles::pathFor("../escape")));
    EXPECT_EQ(std::filesystem::path(AvatarFiles::pathFor("../escape")).parent_path(),
              std::filesystem::path(folder + "avatars"));
    // This is where the file would land if the id were put into the path as it is:
    // avatars/../escape.jpg.
    EXPECT_FALSE(std::filesystem::exists(folder + "escape.jpg"));
    EXPECT_TRUE(AvatarFiles::exists("../escape"));
}

}  // namespace
