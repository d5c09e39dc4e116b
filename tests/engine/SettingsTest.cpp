#include "engine/Settings.h"

#include <string>

#include "EngineTestSupport.h"
#include "engine/FileUtils.h"

using namespace engine;

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        settings().reload();
    }
    void TearDown() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        settings().reload();
    }
    Settings& settings() { return *Settings::getInstance(); }

    enginetest::TempFolder folder;
};

TEST_F(SettingsTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(settings().getInt("coins", 25), 25);
    EXPECT_EQ(settings().getBool("show_terms", true), true);
    EXPECT_EQ(settings().getString("send-text", "x"), "x");
    EXPECT_EQ(settings().getFloat("volume", 0.5f), 0.5f);
    EXPECT_FALSE(settings().hasKey("coins"));
}

TEST_F(SettingsTest, TypedValuesSurviveAFlushAndReload) {
    settings().setInt("coins", 31);
    settings().setBool("sound", false);
    settings().setString("name", "Zoë 😀");
    settings().setFloat("volume", 0.25f);
    settings().setDouble("ratio", 1.0 / 3);
    settings().setInt64("last", int64_t(1) << 40);
    settings().setInt("gone", 1);
    settings().removeKey("gone");
    ASSERT_TRUE(settings().flush());
    settings().reload();
    EXPECT_EQ(settings().getInt("coins"), 31);
    EXPECT_EQ(settings().getBool("sound", true), false);
    EXPECT_EQ(settings().getString("name"), "Zoë 😀");
    EXPECT_EQ(settings().getFloat("volume"), 0.25f);
    EXPECT_EQ(settings().getDouble("ratio"), 1.0 / 3);
    EXPECT_EQ(settings().getInt64("last"), int64_t(1) << 40);
    EXPECT_FALSE(settings().hasKey("gone"));
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"settings.plist"})) << "no temporary file left";
}

TEST_F(SettingsTest, UnflushedChangesAreNotOnDisk) {
    settings().setInt("coins", 99);
    settings().reload();
    EXPECT_EQ(settings().getInt("coins", 25), 25);
}

TEST_F(SettingsTest, CorruptFileIsMovedAsideAndDefaultsUsed) {
    std::string path = folder.path() + "settings.plist";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "<?xml version=\"1.0\"?><plist><dict><key>coins</key><int"));
    settings().reload();
    EXPECT_EQ(settings().getInt("coins", 25), 25);
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"settings.plist.corrupt"}));
    settings().setInt("coins", 26);
    ASSERT_TRUE(settings().flush());
    settings().reload();
    EXPECT_EQ(settings().getInt("coins"), 26);
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"settings.plist", "settings.plist.corrupt"}));
}

}  // namespace
