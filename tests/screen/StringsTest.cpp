/*
 * Checks the text table: loading it, looking up keys, and the lifetime of the pointers it returns.
 * Most tests read a small fixture file through a changed search path, while the last one reads the
 * game's own texts through the shared Strings::text.
 */
#include "screen/Strings.h"

#include <gtest/gtest.h>

#include "engine/storage/FileUtils.h"
#include "support/GameTest.h"

namespace {

class StringsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the search path set after it is the one in force.
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PICTORIA_SOURCE_DIR "/tests/screen/fixtures"});
    }
};

TEST_F(StringsTest, LooksUpTextsByKeyWithEveryValueAsText) {
    Strings strings;
    ASSERT_TRUE(strings.load());
    EXPECT_STREQ(strings.find("level"), "Level");
    EXPECT_STREQ(strings.find("trophy"), "Trophées 🏆");
    EXPECT_STREQ(strings.find("sku1_title"), "100");
    EXPECT_STREQ(strings.find("sound-on"), "true");
    // An unknown key and a null key both give an empty string, never a null pointer.
    EXPECT_STREQ(strings.find("absent"), "");
    EXPECT_STREQ(strings.find(nullptr), "");
    // EXPECT_EQ on two char pointers compares addresses, so this asks for the same stored text and
    // not merely an equal one.
    EXPECT_EQ(strings.find("level"), strings.find("level"));
}

TEST_F(StringsTest, ReloadingKeepsTheFirstTextsAndTheirPointers) {
    Strings strings;
    ASSERT_TRUE(strings.load());
    const char* level = strings.find("level");
    EXPECT_TRUE(strings.load());
    // Callers may keep a pointer from find(), so a second load must not move or replace the texts.
    EXPECT_EQ(strings.find("level"), level);
    EXPECT_STREQ(level, "Level");
}

TEST_F(StringsTest, AMissingFileLeavesTheTableEmpty) {
    engine::FileUtils::getInstance()->setAssetRoot((folder / "no-assets").string());
    engine::FileUtils::getInstance()->setSearchPaths({});
    Strings strings;
    EXPECT_FALSE(strings.load());
    EXPECT_STREQ(strings.find("level"), "");
}

TEST_F(StringsTest, TheShippedFileHoldsEveryKeyTheGameUses) {
    // Dropping the fixture path makes the lookup find the shipped file.
    engine::FileUtils::getInstance()->setSearchPaths({});
    const char* keys[] = {"achievements_lower", "askfb", "beat_the_game", "buycoins", "close_menu",
                          "congratulations", "continue", "daily_rewards_lower", "data_settings_lower",
                          "enjoying_game", "expose_emoji", "fb_share", "get_coins", "hints", "home", "level",
                          "more_level_add_msg", "moreapps", "moreapps_lower", "ok", "play", "push_notifications",
                          "rate_app", "rate_app_lower", "rating_text", "remove_emoji", "send", "settings",
                          "settings_lower", "share", "share_lowercase", "share_on_fb_capital",
                          "share_on_twitter_capital", "sku1_title", "sku2_title", "sku3_title", "sku4_title",
                          "sku5_title", "solve_question", "sound", "sound-off", "sound-on", "store", "trophy",
                          "tweet", "twitter_share", "useahint", "you_are_correct"};
    // A missing key shows up as an empty text, which is why comparing with "" is enough to find
    // it.
    for (const char* key : keys) EXPECT_STRNE(Strings::text(key), "") << key;
}

}  // namespace
