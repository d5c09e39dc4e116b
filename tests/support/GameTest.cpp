/*
 * Sets up and takes down the process-wide state that game code reaches through singletons: files,
 * settings, Director, HTTP client, audio and screen state. SetUp replaces each for the coming
 * test, and TearDown releases them in an order that lets the running scene go before the things it
 * uses.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include "catalogue/LevelHelper.h"
#include "engine/media/Audio.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/recording/RecordingHttpTransport.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"

namespace testsupport {

void GameTest::SetUp() {
    HostTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "pictoria-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern then holds the real path. On failure the
    // assertion leaves SetUp with folder still empty, which TearDown checks before removing
    // anything.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(PICTORIA_RESOURCES);
    files->setSearchPaths({});
    files->setWritablePath((folder / "data").string());
    // Follows the change of writable path, so that the reload does not look in the previous test's
    // folder.
    engine::Settings::getInstance()->reload();
    engine::Settings::getInstance()->clearRunValues();
    engine::Director::getInstance()->reset();
    // No test reaches the network: a request fails as to an unreachable host unless the test
    // answers it (CannedHttp).
    engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
        std::make_unique<engine::RecordingHttpTransport>(),
        [](std::function<void()> work) { engine::Director::getInstance()->getMainThreadQueue()->post(std::move(work)); }));
    auto recording = std::make_unique<engine::RecordingAudio>();
    // The raw pointer is taken before the move hands ownership to the audio engine.
    audio = recording.get();
    engine::Audio::setBackend(std::move(recording));
    useScreenShape(SCREEN_1048);
}

void GameTest::useScreenShape(SCREENTYPE screenClass, bool tallScreen) {
    auto next = std::make_unique<ScreenState>(screenClass, tallScreen);
    // The new state is put in use before the assignment below destroys the old one, so the state
    // in use is never a deleted one.
    ScreenState::use(next.get());
    _screen = std::move(next);
}

void GameTest::TearDown() {
    // The running scene leaves first, while the profile and the catalogue it uses still exist.
    engine::Director::getInstance()->reset();
    delete GameHelper::sharedGame();
    LevelHelper::resetShared();
    _screen.reset();
    engine::Clock::setSource({});
    engine::HttpClient::setInstance(nullptr);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    HostTest::TearDown();
}

std::vector<std::string> GameTest::soundsPlayed() const {
    std::vector<std::string> files;
    for (const auto& entry : audio->log().entries())
        if (entry.kind == "play") files.push_back(entry.field("file"));
    return files;
}

}  // namespace testsupport
