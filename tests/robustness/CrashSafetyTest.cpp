// Kills a writer process at random instants while it rewrites every kind of file the game
// keeps, and checks after each kill that every file still parses and still holds the last
// write the writer had seen return. A killed process loses nothing the kernel already has, so
// the folder is on a memory file system where one can be found: the writes then take
// microseconds instead of the milliseconds two fsyncs cost on a disk, and the kills land
// inside many more of them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/media/Image.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "profile/SavedGameState.h"
#include "engine/storage/StoredFiles.h"
#include "social/AvatarFiles.h"
#include "social/Inbox.h"
#include "social/RecordFile.h"
#include "social/StoredList.h"
#include "social/SyncHelper.h"

namespace {

// A value derived from the counter whose length varies, so a torn or mixed file cannot pass
// for a whole one.
std::string checkFor(int64_t counter) {
    return std::string(static_cast<size_t>(counter % 300 + 1), static_cast<char>('a' + counter % 26));
}

// One kind of file: how the game writes generation n of it, and which generation a file on
// disk holds (-1 when it is missing, -2 when it does not parse or does not match its check).
struct Kind {
    const char* name;
    std::function<bool(int64_t)> write;
    std::function<int64_t()> stored;
};

const char* const kAvatarId = "crash-test";

std::string writable() { return engine::FileUtils::getInstance()->getWritablePath(); }

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// The social files are written by their owners, as the game writes them: one record whose
// "messageId" / "fbId" is the counter and whose "name" is its check.
bool writeMessages(int64_t n) {
    Message message;
    message.kind = Message::Kind::RequestCoins;
    message.id = std::to_string(n);
    message.senderName = checkFor(n);
    static RecordFile<Message, std::deque<Message>> inbox(Inbox::kFileName, Inbox::kRootKey);
    inbox.replace({message});
    return engine::StoredFiles::isWritten(inbox.path());
}
bool writeScores(int64_t n) {
    sharedSyncHelper()->scores().replace({Score{std::to_string(n), checkFor(n), 1}});
    return engine::StoredFiles::isWritten(sharedSyncHelper()->scores().path());
}
bool writeFriends(int64_t n) {
    sharedSyncHelper()->friends().replace({Friend{std::to_string(n), checkFor(n)}});
    return engine::StoredFiles::isWritten(sharedSyncHelper()->friends().path());
}

int64_t storedList(const char* fileName, const char* rootKey, const char* idKey) {
    const StoredList file(fileName, rootKey);
    if (!file.exists()) return -1;
    engine::Value root;
    if (engine::Plist::readFile(file.path(), root) != engine::Plist::ReadResult::Ok) return -2;
    const engine::ValueVector& items = root.asValueMap().at(rootKey).asValueVector();
    if (items.size() != 1) return -2;
    const engine::ValueMap& entry = items[0].asValueMap();
    int64_t n = std::stoll(entry.at(idKey).asString());
    return entry.at("name").asString() == checkFor(n) ? n : -2;
}

// The avatar's size in pixels carries the counter (up to 4095).
engine::Image avatarFor(int64_t n) { return engine::Image(static_cast<int>(1 + n % 64), static_cast<int>(1 + n / 64 % 64)); }

std::array<Kind, 6> kinds() {
    return {{
        {"settings",
         [](int64_t n) {
             engine::Settings& settings = *engine::Settings::getInstance();
             settings.setInt64("crash-counter", n);
             settings.setString("crash-check", checkFor(n));
             return settings.flush();
         },
         [] {
             const std::string path = writable() + engine::Settings::kFileName;
             if (!exists(path)) return int64_t{-1};
             engine::Value root;
             if (engine::Plist::readFile(path, root) != engine::Plist::ReadResult::Ok) return int64_t{-2};
             const engine::ValueMap& values = root.asValueMap();
             int64_t n = values.at("crash-counter").asInt64();
             return values.at("crash-check").asString() == checkFor(n) ? n : int64_t{-2};
         }},
        {"savedgamestate.plist",
         [](int64_t n) {
             SavedGameState state;
             state.pos = static_cast<int>(n);
             for (int64_t k = 0; k <= n % 16; ++k) {
                 state.tiles.push_back({checkFor(n), {float(k), float(n)}, {float(n), float(k)}, false, false, -1});
             }
             return engine::Plist::writeFile(writable() + SavedGameState::kFileName, state.toValue());
         },
         [] {
             const std::string path = writable() + SavedGameState::kFileName;
             if (!exists(path)) return int64_t{-1};
             engine::Value root;
             if (engine::Plist::readFile(path, root) != engine::Plist::ReadResult::Ok) return int64_t{-2};
             SavedGameState state = SavedGameState::fromValue(root);
             bool whole = state.version == SavedGameState::kVersion &&
                          static_cast<int64_t>(state.tiles.size()) == state.pos % 16 + 1 &&
                          state.tiles.back().id == checkFor(state.pos);
             return whole ? int64_t{state.pos} : int64_t{-2};
         }},
        {"messages.plist", writeMessages, [] { return storedList("messages.plist", "messages", "messageId"); }},
        {"scores.plist", writeScores, [] { return storedList("scores.plist", "scores", "fbId"); }},
        {"friends.plist", writeFriends, [] { return storedList("friends.plist", "friends", "fbId"); }},
        {"avatar", [](int64_t n) { return avatarFor(n).saveJpeg(AvatarFiles::pathFor(kAvatarId)); },
         [] {
             const std::string path = AvatarFiles::pathFor(kAvatarId);
             if (!exists(path)) return int64_t{-1};
             auto image = engine::Image::load(path);
             if (!image) return int64_t{-2};
             return int64_t{image->width() - 1 + 64 * (image->height() - 1)};
         }},
    }};
}

// The child: writes generation from[k], from[k] + 1, … of every kind in turn, reporting
// "k n" on the pipe after each write returned.
[[noreturn]] void writeUntilKilled(int pipe, std::array<int64_t, 6> next) {
    engine::Settings::getInstance()->reload();
    std::array<Kind, 6> all = kinds();
    // Ready: the kill's random instant counts from here, not from the fork, which is slow
    // under the sanitizers.
    if (::write(pipe, "\n", 1) != 1) _exit(4);
    for (;;) {
        for (size_t k = 0; k < all.size(); ++k) {
            if (!all[k].write(next[k])) _exit(3);
            std::string line = std::to_string(k) + " " + std::to_string(next[k]) + "\n";
            if (::write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
            ++next[k];
        }
    }
}

TEST(CrashSafety, KilledWritersNeverLeaveATornFileOrLoseAReturnedWrite) {
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/pictoria-crash-XXXXXX"
                                                                     : "/tmp/pictoria-crash-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern.data())) + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder);
    AvatarFiles::ensureFolder();
    engine::Settings::getInstance()->reload();

    const std::array<Kind, 6> all = kinds();
    std::array<int64_t, 6> confirmed{};  // the newest generation whose write had returned, 0 = none
    std::array<int64_t, 6> completed{};  // writes that returned, over all children
    std::mt19937 random(20261223);
    const int64_t kWritesOfEachKind = 1000;
    int kills = 0;
    // Microseconds the kill instant is drawn from. Each fork costs far more than a write (and
    // very much more under the sanitizers), so the window widens until a child gets through
    // some 40 writes of each kind on average: a few dozen kills then cover the test.
    uint32_t window = 3000;
    auto fewest = [&] { return *std::min_element(completed.begin(), completed.end()); };
    while (fewest() < kWritesOfEachKind) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::array<int64_t, 6> next;
        for (size_t k = 0; k < all.size(); ++k) next[k] = std::max(confirmed[k], all[k].stored()) + 1;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(fds[1], next);
        }
        close(fds[1]);
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1);
        // A random instant: before the first write, inside one, or between two.
        usleep(static_cast<useconds_t>(random() % window));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed with status " << WEXITSTATUS(status);
        ++kills;

        std::string reports;
        char buffer[4096];
        for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) reports.append(buffer, got);
        close(fds[0]);
        std::istringstream lines(reports);
        size_t k = 0;
        int64_t n = 0;
        int64_t writes = 0;
        while (lines >> k >> n) {
            ASSERT_LT(k, all.size());
            confirmed[k] = n;
            ++completed[k];
            ++writes;
        }
        if (writes < 40 * static_cast<int64_t>(all.size()) && window < 2000000) window *= 2;

        for (size_t kind = 0; kind < all.size(); ++kind) {
            int64_t stored = all[kind].stored();
            SCOPED_TRACE(std::string(all[kind].name) + " after kill " + std::to_string(kills));
            ASSERT_NE(stored, -2) << "a torn or mixed file";
            if (stored == -1) {
                ASSERT_EQ(confirmed[kind], 0) << "the file vanished";
                continue;
            }
            // The write in flight at the kill may or may not have landed; nothing older may show.
            ASSERT_GE(stored, confirmed[kind]) << "a returned write was lost";
            ASSERT_LE(stored, std::max(confirmed[kind] + 1, next[kind]));
        }
    }
    RecordProperty("kills", kills);

    // Loading clears away the temporary files the killed writers left behind; each plist's
    // previous version stays.
    engine::Settings::getInstance()->reload();
    SavedGameState::fromValue(engine::Value(engine::Plist::loadMap(folder + SavedGameState::kFileName)));
    delete sharedSyncHelper();
    sharedSyncHelper()->inbox().messages();
    sharedSyncHelper()->scores().records();
    sharedSyncHelper()->friends().records();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".friends.plist.previous", ".messages.plist.previous",
                                              ".savedgamestate.plist.previous", ".scores.plist.previous",
                                              ".settings.plist.previous", "avatars", "friends.plist", "messages.plist",
                                              "savedgamestate.plist", "scores.plist", "settings.plist"}));
    std::filesystem::remove_all(folder);
}

}  // namespace
