// A file of the game's own that cannot be parsed is moved aside, reads as its default, and
// leaves the player's other files as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "profile/SavedGameState.h"
#include "social/StoredList.h"
#include "social/SyncHelper.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Pairs a file's name with a loader that runs only when called, so a test can damage the file
// after building the table and before anything reads it.
struct StoredFile {
    std::string name;
    // Reads the file the way the game does at load and says whether it read as the default.
    std::function<bool()> loadsAsDefault;
};

std::string contentsOf(const std::string& path) {
    std::string text;
    engine::FileUtils::readFile(path, text);
    return text;
}


// The test parameter names the one file to damage. SetUp gives all five files contents that differ
// from their defaults, so a default read shows the damage took effect and any other read shows a
// file survived it.
class CorruptFiles : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/pictoria-corrupt-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder);
        engine::Settings& settings = *engine::Settings::getInstance();
        // The settings object is shared across tests. Reloading after the folder has changed keeps
        // the previous test's values out of this one.
        settings.reload();
        settings.setInt("coins", 77);
        ASSERT_TRUE(settings.flush());
        SavedGameState state;
        state.pos = 12;
        state.tiles.push_back({"1_a.png", {1, 2}, {3, 4}, false, false, -1});
        ASSERT_TRUE(engine::Plist::writeFile(folder + SavedGameState::kFileName, state.toValue()));
        // The shared helper is dropped before the lists are written, so the loaders in files()
        // start from a new one and find these files on disk.
        delete sharedSyncHelper();
        // One entry serves all three lists: between them they need an id, a sender and a message
        // type, and it carries every one of these keys.
        ValueMap entry{{"type", Value("request_coins")}, {"fbId", Value("7")}, {"name", Value("Ann")},
                       {"messageId", Value("m1")}};
        for (const char* file : {"messages", "scores", "friends"})
            ASSERT_TRUE(StoredList(std::string(file) + ".plist", file).write({Value(entry)}));
    }
    void TearDown() override {
        delete sharedSyncHelper();
        std::filesystem::remove_all(folder);
    }

    std::map<std::string, StoredFile> files() {
        return {
            {"settings.plist",
             {"settings.plist",
              [] {
                  // Without the reload, getInt would answer 77 from memory and the damaged file
                  // would never be read. The fallback -1 cannot be confused with the 77 that SetUp
                  // stored.
                  engine::Settings::getInstance()->reload();
                  return engine::Settings::getInstance()->getInt("coins", -1) == -1;
              }}},
            {SavedGameState::kFileName,
             {SavedGameState::kFileName,
              [this] {
                  SavedGameState state = SavedGameState::fromValue(
                      Value(engine::Plist::loadMap(folder + SavedGameState::kFileName)));
                  return state.pos == 0 && state.tiles.empty();
              }}},
            {"messages.plist", {"messages.plist", [] { return sharedSyncHelper()->inbox().messages().empty(); }}},
            {"scores.plist", {"scores.plist", [] { return sharedSyncHelper()->scores().records().empty(); }}},
            {"friends.plist", {"friends.plist", [] { return sharedSyncHelper()->friends().records().empty(); }}},
        };
    }

    std::string folder;
};

TEST_P(CorruptFiles, AreMovedAsideAndReadAsDefaultWithTheRestUntouched) {
    std::map<std::string, StoredFile> all = files();
    // A parameter that is missing from files() throws here, so the names listed at the
    // instantiation must match the map's keys.
    const StoredFile& damaged = all.at(GetParam());
    std::map<std::string, std::string> before;
    for (const auto& [name, file] : all) before[name] = contentsOf(folder + name);

    // A write cut short: the first half of the real file.
    const std::string torn = before[damaged.name].substr(0, before[damaged.name].size() / 2);
    // The cut leaves a plist without its closing tags, for example the first 200 of 400 bytes,
    // which no longer parses.
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(folder + damaged.name, torn));

    // This load has to come before the two checks below, because reading the file is what moves it
    // aside.
    EXPECT_TRUE(damaged.loadsAsDefault());
    EXPECT_EQ(contentsOf(folder + damaged.name + ".corrupt"), torn) << "kept for inspection";
    EXPECT_FALSE(std::filesystem::exists(folder + damaged.name));
    for (const auto& [name, file] : all) {
        if (name == damaged.name) continue;
        // The bytes are compared before this file's own loader runs, so that loader cannot hide or
        // cause a difference.
        EXPECT_EQ(contentsOf(folder + name), before[name]) << name;
        EXPECT_FALSE(file.loadsAsDefault()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, CorruptFiles,
                         testing::Values("settings.plist", "savedgamestate.plist", "messages.plist", "scores.plist",
                                         "friends.plist"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // GoogleTest allows only letters, digits and underscores in test
                             // names, so "settings.plist" becomes "settings".
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
