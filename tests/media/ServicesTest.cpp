/*
 * Checks that the recording backends log what the game asks of the platform: sounds, message
 * boxes, opened addresses and page loads. Calls go through the engine's public interfaces, and the
 * tests then read the log entries by kind and named field. The recorder has to be in place before
 * the calls it should catch.
 */
#include <gtest/gtest.h>

#include "engine/media/Audio.h"
#include "engine/platform/MessageBox.h"
#include "engine/recording/RecordingAudio.h"
#include "engine/recording/RecordingSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/pages/WebView.h"
#include "media/EngineFixture.h"

namespace {

class ServicesTest : public EngineFixture {};

TEST_F(ServicesTest, RecordingAudioKeepsEveryCallInOrderAndCanPlayThrough) {
    auto inner = std::make_unique<engine::RecordingAudio>();
    // Ownership moves from inner to outer and from outer to Audio, so raw pointers are kept to
    // read both logs. They are for use only while the backend is installed.
    engine::RecordingAudio* played = inner.get();
    auto outer = std::make_unique<engine::RecordingAudio>(std::move(inner));
    engine::RecordingAudio* recorded = outer.get();
    engine::Audio::setBackend(std::move(outer));
    engine::Audio::playEffect("sounds/Kivo_CoinFly.mp3", 0.5f);
    engine::Audio::playEffect("sounds/Kivo_LevelUp.mp3", 3.0f);  // clamped
    engine::Audio::pauseAll();
    engine::Audio::resumeAll();
    const auto& entries = recorded->log().entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, "play");
    EXPECT_EQ(entries[0].field("file"), "sounds/Kivo_CoinFly.mp3");
    EXPECT_EQ(entries[0].field("volume"), "0.5");
    EXPECT_EQ(entries[1].field("volume"), "1");
    EXPECT_EQ(entries[2].kind, "pauseAll");
    // The outer recorder passes each call on, so the inner one logs the same four.
    EXPECT_EQ(played->log().entries().size(), 4u);
    // takeNew() hands out only entries not taken before: four the first time, none the second.
    EXPECT_EQ(recorded->log().takeNew().size(), 4u);
    EXPECT_TRUE(recorded->log().takeNew().empty());
    // Audio holds its backend statically, so it is cleared rather than left for the next test.
    engine::Audio::setBackend(nullptr);
}

TEST_F(ServicesTest, RecordingSystemCatchesBoxesUrlsAndPageLoadsUntilItGoes) {
    {
        // Constructing the system is enough to catch the calls below; nothing is passed to them.
        engine::RecordingSystem system;
        engine::MessageBox::show("Unknown friends", "Error!");
        EXPECT_TRUE(engine::UrlOpener::open("https://store.example/app"));
        engine::WebView::create()->loadURL("https://maker.example/index1.html?app=x");
        const auto& entries = system.log().entries();
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].kind, "messageBox");
        EXPECT_EQ(entries[0].field("message"), "Unknown friends");
        EXPECT_EQ(entries[0].field("title"), "Error!");
        EXPECT_EQ(entries[1].kind, "openUrl");
        EXPECT_EQ(entries[1].field("url"), "https://store.example/app");
        EXPECT_EQ(entries[2].kind, "webLoad");
    }
}

TEST_F(ServicesTest, WebViewHandsSchemeNavigationsToItsCallbackAndLoadsTheRest) {
    engine::RecordingSystem system;
    engine::WebView* view = engine::WebView::create();
    view->setContentSize(engine::Size(640, 900));
    view->setJavascriptInterfaceScheme("pictoria");
    std::vector<std::string> callbacks;
    view->setOnJSCallback([&](engine::WebView* sender, const std::string& url) {
        EXPECT_EQ(sender, view);
        callbacks.push_back(url);
    });
    // Each address has one of three outcomes. The registered scheme goes to the callback as the
    // whole string and leaves getUrl() unchanged, a web address is loaded and logged, and the last
    // one does neither, so page2 stays the current page.
    view->loadURL("https://maker.example/index1.html");
    view->navigate("pictoria:market://details?id=app");
    view->navigate("https://maker.example/page2.html");
    view->navigate("market://details?id=app");  // neither the scheme nor a web address: dropped
    EXPECT_EQ(callbacks, (std::vector<std::string>{"pictoria:market://details?id=app"}));
    EXPECT_EQ(view->getUrl(), "https://maker.example/page2.html");
    EXPECT_EQ(system.log().entries().size(), 2u);  // the two loads
}

}  // namespace
