// What avatar downloads may cost is bounded, and a stored avatar that cannot be shown is
// fetched again, never read through a link.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/media/Image.h"
#include "social/AvatarFetcher.h"
#include "social/AvatarFiles.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"

using testsupport::RecordingHost;

namespace {

// The picture takes a detour through a temporary file, because savePng writes to a path. The
// process id in the name keeps test processes that run side by side from overwriting each other's
// file.
std::string pictureBytes(int width, int height) {
    const std::string path = std::filesystem::temp_directory_path() / ("pictoria-bounds-" + std::to_string(::getpid()) + ".png");
    engine::Image(width, height).savePng(path);
    std::string bytes;
    engine::FileUtils::readFile(path, bytes);
    std::filesystem::remove(path);
    return bytes;
}

class AvatarBounds : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        engine::Settings::getInstance()->setString(SyncHelper::GRAPH_ENDPOINT_KEY, "http://graph.test");
    }
    // Prepared answers are looked up by address, so this must match the requested one to the
    // letter, size parameters included.
    static std::string urlOf(const std::string& id) { return "http://graph.test/" + id + "/picture?width=100&height=100"; }
    void deliver(int friends) {
        std::string json = "[";
        // The comma goes before each entry but the first, so two friends give
        // [{"id":"0"},{"id":"1"}].
        for (int i = 0; i < friends; ++i) json += (i ? ",{\"id\":\"" : "{\"id\":\"") + std::to_string(i) + "\"}";
        ASSERT_TRUE(RecordingHost::callNative("handleScoreDownloaded", {json + "]"}));
        showAvatars();
    }
};

TEST_F(AvatarBounds, AtMostFourTransfersRunAtOnceEachBoundedInSizeAndTime) {
    for (int i = 0; i < 30; ++i) recording->respond(urlOf(std::to_string(i)), 200, pictureBytes(8, 8));
    deliver(30);
    deliver(30);  // the same list again asks for nothing twice
    const auto saved = [] {
        size_t count = 0;
        for (int i = 0; i < 30; ++i) count += AvatarFiles::exists(std::to_string(i)) ? 1 : 0;
        return count;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (saved() < 30 && std::chrono::steady_clock::now() < deadline) {
        // Requests made minus files saved is what is still under way: with 7 requests and 3 files,
        // 4 are open, which is the most allowed.
        EXPECT_LE(recording->requests().size() - saved(), 4u) << "transfers running or waiting to be saved";
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the saves take the disk's time
    }
    // Exactly 30 requests for 30 friends shows that the second delivery added none.
    ASSERT_EQ(recording->requests().size(), 30u);
    for (const auto& transfer : recording->requests()) {
        EXPECT_EQ(transfer.maxBodyBytes, AvatarFetcher::kMaxBodyBytes);
        EXPECT_EQ(transfer.totalTimeoutSeconds, AvatarFetcher::kTotalTimeoutSeconds);
    }
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(AvatarFiles::keepIfUsable(std::to_string(i))) << i;
}

TEST_F(AvatarBounds, APictureLargerThanItCanBeIsNotSaved) {
    const int side = AvatarFetcher::kMaxSide;
    // A picture exactly at the limit must pass. The next two go over by the smallest step, one
    // pixel and one byte, so a limit that is off by one is noticed.
    recording->respond(urlOf("0"), 200, pictureBytes(side, 1));
    recording->respond(urlOf("1"), 200, pictureBytes(side + 1, 1));  // by its header, before decoding
    recording->respond(urlOf("2"), 200, std::string(AvatarFetcher::kMaxBodyBytes + 1, 'x'));  // by its length
    deliver(3);
    settle();
    EXPECT_TRUE(AvatarFiles::exists("0"));
    EXPECT_FALSE(AvatarFiles::exists("1"));
    EXPECT_FALSE(AvatarFiles::exists("2"));
}

TEST_F(AvatarBounds, AStoredAvatarThatCannotBeShownIsDeletedAndFetchedAgain) {
    AvatarFiles::ensureFolder();
    const std::string elsewhere = folder + "elsewhere.png";
    engine::Image(4, 4).savePng(elsewhere);
    const std::string avatars = folder + "avatars/";
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(avatars + "0.jpg", "garbage"));
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(avatars + "1.jpg", ""));
    // The entry inside makes this a folder that a plain remove would refuse to delete, yet the
    // avatar has to take its place.
    std::filesystem::create_directories(avatars + "2.jpg/inside");
    std::filesystem::create_symlink(elsewhere, avatars + "3.jpg");
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(avatars + "4.jpg", pictureBytes(4000, 1)));
    // Number 5 is the only usable file, and the only one for which no request may follow.
    engine::Image(4, 4).saveJpeg(avatars + "5.jpg");
    for (int i = 0; i < 6; ++i) recording->respond(urlOf(std::to_string(i)), 200, pictureBytes(8, 8));

    // The link leads to a valid picture, so the read can fail only because of the link itself.
    EXPECT_FALSE(AvatarFiles::read(avatars + "3.jpg")) << "never read through a link";
    deliver(6);
    settle();
    EXPECT_THAT(requestedUrls(), testing::UnorderedElementsAre(urlOf("0"), urlOf("1"), urlOf("2"), urlOf("3"), urlOf("4")));
    for (int i = 0; i < 6; ++i) {
        const std::string path = avatars + std::to_string(i) + ".jpg";
        // symlink_status looks at the entry and not at its target, so a link left in place would
        // not pass as a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << i;
        EXPECT_TRUE(AvatarFiles::keepIfUsable(std::to_string(i))) << i;
    }
    EXPECT_TRUE(std::filesystem::exists(elsewhere)) << "the link's target is left alone";
}

}  // namespace
