#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "EngineTestSupport.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

// The check value is derived from the counter, and its length varies, so a torn or mixed
// file cannot pass for a whole one.
std::string checkFor(int64_t counter) { return std::string(static_cast<size_t>(counter % 700 + 1), char('a' + counter % 26)); }

[[noreturn]] void writeForever(const std::string& folder) {
    FileUtils::getInstance()->setWritablePath(folder);
    Settings& settings = *Settings::getInstance();
    settings.reload();
    int64_t counter = settings.getInt64("counter", 0);
    for (;;) {
        ++counter;
        settings.setInt64("counter", counter);
        settings.setString("check", checkFor(counter));
        settings.flush();
    }
}

TEST(SettingsCrash, KilledMidFlushLeavesTheOldOrTheNewState) {
    enginetest::TempFolder folder;
    std::string path = folder.path() + Settings::kFileName;
    std::mt19937 random(20240601);
    int64_t lastCounter = 0;
    const int kKills = 300;
    for (int round = 0; round < kKills; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(folder.path());
        // A random instant of the child's run: before, during or between flushes.
        usleep(static_cast<useconds_t>(random() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        Value stored;
        Plist::ReadResult result = Plist::readFile(path, stored);
        if (result == Plist::ReadResult::Missing) {
            ASSERT_EQ(lastCounter, 0) << "the file vanished after round " << round;
            continue;
        }
        ASSERT_EQ(result, Plist::ReadResult::Ok) << "torn file after round " << round;
        const ValueMap& values = stored.asValueMap();
        int64_t counter = values.at("counter").asInt64();
        EXPECT_EQ(values.at("check").asString(), checkFor(counter));
        ASSERT_GE(counter, lastCounter) << "went back in time";
        lastCounter = counter;
    }
    EXPECT_GT(lastCounter, 0);

    // Killed writers leave temporary files; the next load clears them away. The previous
    // version stays.
    FileUtils::getInstance()->setWritablePath(folder.path());
    Settings::getInstance()->reload();
    EXPECT_EQ(Settings::getInstance()->getInt64("counter"), lastCounter);
    EXPECT_EQ(folder.list(), (std::vector<std::string>{".settings.plist.previous", Settings::kFileName}));
}

}  // namespace
