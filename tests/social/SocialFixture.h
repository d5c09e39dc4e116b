#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/storage/Plist.h"
#include "engine/recording/RecordingHttpTransport.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"
#include "social/SyncHelper.h"
#include "support/HostTest.h"

// A fresh social store over an empty writable folder, a fixed clock, a recording HTTP
// transport (completions run on the next frame), recorded message boxes and a count of every
// social event. The recording Java host is up for the host callbacks.
class SocialFixture : public testsupport::HostTest {
protected:
    static constexpr int64_t kNow = 1700000000;  // a fixed "now", seconds since 1970

    void SetUp() override {
        HostTest::SetUp();
        engine::Director::getInstance()->reset();
        char pattern[] = "/tmp/pictoria-social-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setAssetRoot(PICTORIA_RESOURCES);
        engine::FileUtils::getInstance()->setSearchPaths({"w800"});
        engine::FileUtils::getInstance()->setWritablePath(folder);
        engine::Settings::getInstance()->reload();
        delete GameHelper::sharedGame();
        delete sharedSyncHelper();
        setNow(kNow);
        engine::MessageBox::setPresenter([this](const std::string& message, const std::string& title) {
            boxes.emplace_back(message, title);
        });
        useTransport(std::make_unique<engine::RecordingHttpTransport>());
        for (const char* name : {"SCORE_LOADED_NOTIFICATION", "IMAGE_DOWNLOADED_NOTIFICATION",
                                 "MESSAGES_UPDATED_NOTIFICATION", "SHOW_FRIENDS_WINDOW", "SHOW_MESSAGES_WINDOW",
                                 "SOLVED_FINISHED_NOTIFICATION", "COINS_CHANGED_NOTIFICATION"}) {
            engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                name, [this, name](engine::EventCustom*) { ++events[name]; });
        }
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::HttpClient::setInstance(nullptr);
        engine::MessageBox::setPresenter({});
        engine::Clock::setSource({});
        std::filesystem::remove_all(folder);
        HostTest::TearDown();
    }

    void setNow(int64_t seconds) { engine::Clock::setFixed(seconds); }

    // Installs a client over `transport`; its completions go through the Director's queue.
    void useTransport(std::unique_ptr<engine::HttpTransport> transport) {
        recording = dynamic_cast<engine::RecordingHttpTransport*>(transport.get());
        engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
            std::move(transport), [](std::function<void()> work) {
                engine::Director::getInstance()->getMainThreadQueue()->post(std::move(work));
            }));
    }

    // What a tab does for the rows it shows: asks for the avatar of every stored person.
    void showAvatars() {
        SyncHelper& store = *sharedSyncHelper();
        for (const Score& score : store.scores().records()) store.fetchAvatarOf(score.id);
        for (const Friend& person : store.friends().records()) store.fetchAvatarOf(person.id);
    }

    // Runs frames until no transfer and no work for the main thread is pending: each hop
    // completes on the next frame, and arrived pictures are saved on a thread of their own,
    // which takes the disk's real time (bounded at 10 s).
    void settle() {
        engine::Director* director = engine::Director::getInstance();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while ((engine::HttpClient::getInstance()->pendingCount() > 0 || director->getMainThreadQueue()->hasPending()) &&
                 std::chrono::steady_clock::now() < deadline);
    }

    // One frame: the completions of finished transfers run.
    void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    std::vector<std::string> requestedUrls() const {
        std::vector<std::string> urls;
        for (const auto& transfer : recording->requests()) urls.push_back(transfer.url);
        return urls;
    }

    bool fileExists(const std::string& name) const { return std::filesystem::exists(folder + name); }

    engine::ValueVector storedList(const std::string& file, const std::string& key) const {
        return engine::Plist::loadMap(folder + file)[key].asValueVector();
    }
    engine::ValueVector messages() const { return storedList("messages.plist", "messages"); }

    int eventCount(const std::string& name) { return events[name]; }

    std::string folder;
    engine::RecordingHttpTransport* recording = nullptr;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::map<std::string, int> events;
};

// A message dictionary from key/value pairs, for comparing with what is stored.
inline engine::Value message(std::initializer_list<std::pair<const std::string, engine::Value>> entries) {
    return engine::Value(engine::ValueMap(entries));
}
