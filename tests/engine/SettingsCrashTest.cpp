#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "EngineTestSupport.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

// The check value is derived from the counter, and its length varies, so a torn or mixed
// file cannot pass for a whole one.
std::string checkFor(int64_t counter) { return std::string(static_cast<size_t>(counter % 700 + 1), char('a' + counter % 26)); }

// Saves a growing counter for ever, writing each counter to `reports` once its flush returned.
[[noreturn]] void writeForever(const std::string& folder, int reports) {
    FileUtils::getInstance()->setWritablePath(folder);
    Settings& settings = *Settings::getInstance();
    settings.reload();
    int64_t counter = settings.getInt64("counter", 0);
    for (;;) {
        ++counter;
        settings.setInt64("counter", counter);
        settings.setString("check", checkFor(counter));
        settings.flush();
        if (write(reports, &counter, sizeof counter) != sizeof counter) _exit(1);
    }
}

// The next save the writer reports; 0 once it has ended.
int64_t nextReport(int reports) {
    int64_t counter = 0;
    return read(reports, &counter, sizeof counter) == sizeof counter ? counter : 0;
}

TEST(SettingsCrash, KilledMidFlushLeavesTheOldOrTheNewState) {
    enginetest::TempFolder folder;
    std::string path = folder.path() + Settings::kFileName;
    std::mt19937 random(20240601);
    int64_t lastCounter = 0;
    const int kKills = 300;
    for (int round = 0; round < kKills; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            writeForever(folder.path(), reports[1]);
        }
        close(reports[1]);
        // After two to four saves, a random instant of the next one: the last save's own
        // length, measured here, scales the wait, so the kill lands before, inside or after a
        // flush on any machine.
        int saves = 2 + static_cast<int>(random() % 3);
        int64_t reported = 0;
        auto previous = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration lastSave{};
        for (int save = 0; save < saves && (reported = nextReport(reports[0])) != 0; ++save) {
            auto now = std::chrono::steady_clock::now();
            lastSave = now - previous;
            previous = now;
        }
        std::this_thread::sleep_for(lastSave * static_cast<int>(random() % 1000) / 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Saves it reported that were not read yet count too.
        for (int64_t later = reported; later != 0; later = nextReport(reports[0])) reported = later;
        close(reports[0]);
        ASSERT_GT(reported, lastCounter) << "the writer ended before its saves in round " << round;
        lastCounter = reported;

        Value stored;
        Plist::ReadResult result = Plist::readFile(path, stored);
        ASSERT_EQ(result, Plist::ReadResult::Ok) << "missing or torn file after round " << round;
        const ValueMap& values = stored.asValueMap();
        int64_t counter = values.at("counter").asInt64();
        EXPECT_EQ(values.at("check").asString(), checkFor(counter));
        // The last save the writer saw return, or the one after it.
        ASSERT_GE(counter, lastCounter) << "a finished save was lost";
        ASSERT_LE(counter, lastCounter + 1);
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
