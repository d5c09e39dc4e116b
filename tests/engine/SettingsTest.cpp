/*
 * Drives the one shared Settings object against a temporary folder. Setters change memory, flush
 * writes the file, and reload replaces memory with what the file holds, so a flush followed by a
 * reload shows what was really stored. Values set for the run lie over the stored ones and stay
 * out of the file. Some tests write the file directly, to give the store content that its setters
 * would not produce.
 */
#include "engine/storage/Settings.h"

#include <cmath>
#include <optional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

using namespace engine;

namespace {

// The store is shared by the whole process, so values would leak from test to test. SetUp
// therefore points it at this test's own folder and reloads.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        // The path must be set first, since reload reads from whatever folder is current.
        settings().reload();
    }
    void TearDown() override {
        // The folder is a member and is destroyed only after TearDown, so the path is still valid
        // for this reload.
        FileUtils::getInstance()->setWritablePath(folder.path());
        settings().clearRunValues();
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

// getNumber returns an empty optional for anything it won't take as a number, so callers can tell
// a missing or unusable value from a stored 0.
TEST_F(SettingsTest, ANumberIsAnIntegerAFiniteRealOrATextThatIsWhollyOne) {
    struct Case {
        const char* what;
        Value stored;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"integer", Value(31), 31.0},
        {"real", Value(2.5), 2.5},
        {"text of a number", Value("-40"), -40.0},
        {"NaN", Value(std::nan("")), std::nullopt},
        {"infinity", Value(HUGE_VAL), std::nullopt},
        {"word", Value("many"), std::nullopt},
        {"number and more", Value("12 coins"), std::nullopt},
        {"empty text", Value(""), std::nullopt},
        {"true", Value(true), std::nullopt},
    };
    for (const Case& c : cases) {
        // As another writer left it: the store's own setters only write what they are given.
        ASSERT_TRUE(Plist::writeFile(settings().getFilePath(), Value(ValueMap{{"coins", c.stored}})));
        // The file was changed behind the store's back, so without this the previous case's value
        // would still be read.
        settings().reload();
        EXPECT_EQ(settings().getNumber("coins"), c.number) << c.what;
    }
    EXPECT_EQ(settings().getNumber("missing"), std::nullopt);
}

TEST_F(SettingsTest, RunValuesAreReadButNeverStored) {
    // Both kinds of value are set for "site": the run value wins while it exists, and the stored
    // one must come back unharmed once it is cleared.
    settings().setString("site", "https://stored.example/");
    settings().setStringForRun("site", "http://127.0.0.1:5000/");
    settings().setStringForRun("graph", "http://127.0.0.1:5000");
    EXPECT_EQ(settings().getString("site"), "http://127.0.0.1:5000/");
    EXPECT_TRUE(settings().hasKey("graph"));
    // getAll lists stored values only, although hasKey has just found the same key.
    EXPECT_EQ(settings().getAll().count("graph"), 0u);
    ASSERT_TRUE(settings().flush());
    settings().clearRunValues();
    settings().reload();
    EXPECT_EQ(settings().getString("site"), "https://stored.example/");
    EXPECT_FALSE(settings().hasKey("graph"));
}

TEST_F(SettingsTest, TypedValuesSurviveAFlushAndReload) {
    settings().setInt("coins", 31);
    settings().setBool("sound", false);
    settings().setString("name", "Zoë 😀");
    settings().setFloat("volume", 0.25f);
    // One third has no exact decimal form, so this passes only if enough digits are written to
    // restore the very same double.
    settings().setDouble("ratio", 1.0 / 3);
    // Two to the 40th is beyond 32 bits, which shows that the 64-bit path is not narrowed on the
    // way.
    settings().setInt64("last", int64_t(1) << 40);
    settings().setInt("gone", 1);
    // Set and removed before the flush, so the key must not reach the file.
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
    // No file was ever written in this folder, so the reload drops the 99 and the default of 25 is
    // returned.
    settings().reload();
    EXPECT_EQ(settings().getInt("coins", 25), 25);
}

TEST_F(SettingsTest, CorruptFileIsMovedAsideAndDefaultsUsed) {
    std::string path = folder.path() + "settings.plist";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "<?xml version=\"1.0\"?><plist><dict><key>coins</key><int"));
    settings().reload();
    EXPECT_EQ(settings().getInt("coins", 25), 25);
    // The broken file is renamed on reload, before anything is saved, so a later flush can't
    // overwrite it.
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"settings.plist.corrupt"}));
    settings().setInt("coins", 26);
    ASSERT_TRUE(settings().flush());
    settings().reload();
    EXPECT_EQ(settings().getInt("coins"), 26);
    // The new file takes the normal name and the damaged one is still kept beside it.
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"settings.plist", "settings.plist.corrupt"}));
}

}  // namespace
