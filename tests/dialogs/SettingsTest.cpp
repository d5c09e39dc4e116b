/*
 * Checks that the sound and push rows of the settings dialog change the profile, swap their check
 * mark and, for push, tell the host. The tests call open() themselves, since the boxes take their
 * state from the profile when the dialog is built.
 */
#include <algorithm>

#include "DialogTest.h"
#include "dialogs/Settings.h"
#include "engine/nodes/Sprite.h"

using testsupport::HostCall;
using testing::ElementsAre;

namespace {

class SettingsTest : public DialogTest {
protected:
    void open() {
        settings = add(Settings::createDialog());
        settings->show();
        advance(0.3f);
        takeCalls();
    }
    std::string frameOf(const char* name) { return static_cast<engine::Sprite*>(get(settings, name))->getFrameName(); }
    long clicks() const {
        const std::vector<std::string> played = soundsPlayed();
        return std::count(played.begin(), played.end(), "sounds/Kivo_ButtonClick.mp3");
    }
    Settings* settings = nullptr;
};

TEST_F(SettingsTest, SoundTogglesFromTheBoxOrTheLabelAndTheClickIsHeardOnlyWithSoundOn) {
    open();
    ASSERT_TRUE(profile->isSoundEnabled());
    EXPECT_EQ(frameOf("soundCheck"), "check.png");

    tap(get(settings, "soundLabel"));
    EXPECT_FALSE(profile->isSoundEnabled());
    EXPECT_EQ(frameOf("soundCheck"), "uncheck.png");
    // The click depends on the setting after the toggle: switching off is silent, and switching on
    // again gives the first click.
    EXPECT_EQ(clicks(), 0);

    tap(get(settings, "soundCheck"));
    EXPECT_TRUE(profile->isSoundEnabled());
    EXPECT_EQ(frameOf("soundCheck"), "check.png");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_SETTINGS);
}

TEST_F(SettingsTest, TwoTapsOnPushLeaveTheSettingAndTellTheHostTwice) {
    open();
    // Reads the starting value instead of assuming one. If it is on, the host must hear "0" and
    // then "1"; each call carries the new state.
    const bool before = profile->isPushNotificationsEnabled();
    tap(get(settings, "pushCheck"));
    EXPECT_EQ(frameOf("pushCheck"), before ? "uncheck.png" : "check.png");
    tap(get(settings, "pushLabel"));
    EXPECT_EQ(profile->isPushNotificationsEnabled(), before);
    EXPECT_EQ(frameOf("pushCheck"), before ? "check.png" : "uncheck.png");
    EXPECT_THAT(takeCalls(), ElementsAre(HostCall{"pushSettingsChanged", {before ? "0" : "1"}},
                                         HostCall{"pushSettingsChanged", {before ? "1" : "0"}}));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(SettingsTest, TheBoxesShowTheProfileAtBuildTime) {
    // Has to come before open(), which builds the dialog.
    profile->setSoundEnabled(false);
    open();
    EXPECT_EQ(frameOf("soundCheck"), "uncheck.png");
}

}  // namespace
