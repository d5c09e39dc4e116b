/*
 * URLs are checked against a list of accepted schemes, then handed to an external program or to an
 * installed callback. The tests cover each stage by itself: the check on plain strings, the launch
 * with a small script that records its arguments, and the whole path with a callback in place of a
 * program.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

TEST(UrlOpener, AcceptsOnlyWebPagesAndStoreLinks) {
    // The scheme is compared without regard to case, so HTTP passes as http does.
    for (const char* good : {"https://example.org/a?b=c", "HTTP://x", "market://details?id=x", "amzn://apps/x"}) {
        EXPECT_TRUE(engine::UrlOpener::isAcceptable(good)) << good;
    }
    // Some of these have no proper scheme or contain a space or line break; the others are well
    // formed, but their scheme is not an accepted one.
    for (const char* bad : {"", "--help", "/etc/passwd", ":x", "1http://x", "ht tp://x", "https://x\nrm", "mailto:a@b",
                            "file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end", "tel:123", "app:back"}) {
        EXPECT_FALSE(engine::UrlOpener::isAcceptable(bad)) << bad;
    }
}

TEST(UrlOpener, HandsTheUrlOverAsOneArgumentWithoutAShell) {
    const auto folder = std::filesystem::temp_directory_path() / "pictoria-url-opener-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto program = folder / "opener";
    const auto output = folder / "argument";
    {
        // The inner block closes the stream before the launch, so the script is complete on disk
        // and no longer open for writing, which can make starting it fail.
        std::ofstream script(program);
        // The script writes to a .part file and renames it when finished, so the waiting loop
        // below cannot see a half-written result.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << output.string() << ".part && mv " << output.string()
               << ".part " << output.string() << "\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // A shell would split this at the semicolon, run touch and expand $(id); passed directly, it
    // is only text.
    const std::string url = "https://x/?a=1;touch " + (folder / "pwned").string() + " $(id)";
    ASSERT_TRUE(engine::UrlOpener::spawn(program.string(), {url}));
    // The program runs on its own, so its output is polled for, up to 500 × 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(output); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(output);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    std::filesystem::remove_all(folder);
}

TEST(UrlOpener, PassesAcceptedUrlsToTheInstalledOpener) {
    std::vector<std::string> opened;
    engine::UrlOpener::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(engine::UrlOpener::open("https://store/app"));
    EXPECT_FALSE(engine::UrlOpener::open("-rf"));
    // The callback refers to the local vector, so it must be removed before the test returns.
    engine::UrlOpener::setOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store/app"});
}

}  // namespace
