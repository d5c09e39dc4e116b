/*
 * Checks the friends tab: which rows it builds from the stored scores and friends lists, how names
 * are cut, when buttons are blocked, and what a tap sends to the host. Tests write the lists and
 * cool-down times first and then open the tab, since the rows are built from what is stored at
 * that point. Buttons are found by their action and, for a single friend, by that friend's id.
 * Colours show whether a cool-down runs, and the recorded host calls show whether a tap got
 * through.
 */
#include <string>
#include <vector>

#include "profile/GameEvents.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "profile/GameHelper.h"
#include "scenarios/SocialMenuScene.h"
#include "social/SyncHelper.h"
#include "support/CannedHttp.h"
#include "support/RecordingHost.h"

using testsupport::HostCall;
using testsupport::RecordingHost;

namespace {

const engine::Color3B kYellow(249, 203, 3);
const engine::Color3B kRed(230, 30, 30);
const engine::Color3B kGrey(128, 128, 128);

// The player's own entry comes first, followed by the given number of friends. A count of 3 yields
// four entries: me, f0, f1 and f2, the friends scoring 0, 1 and 2.
engine::ValueVector friendsWithScores(int count) {
    engine::ValueVector list{SocialMenuScene::person("me", "Demo Player", 50)};
    for (int i = 0; i < count; ++i)
        list.push_back(SocialMenuScene::person("f" + std::to_string(i), "Friend " + std::to_string(i), i));
    return list;
}

// Relies on the caption being the button's first child; the cast is unchecked, so another node in
// that place would be misread as a label.
engine::Color3B captionColour(const engine::Node* button) {
    return static_cast<const engine::Label*>(button->getChildren().at(0))->getColor();
}

}  // namespace

// Starts its tests logged in as "me", the id that the lists below use for the player's own entry.
class SocialMenuFriends : public SocialMenuScene {
protected:
    void SetUp() override {
        SocialMenuScene::SetUp();
        logIn();
        engine::Settings::getInstance()->setString("fbId", "me");
    }
    // A friend's row holds one send button and an invitation row one invite button, so counting
    // buttons counts rows.
    size_t friendRows() const { return buttons(SocialMenu::SEND_COINS).size(); }
    size_t inviteRows() const { return buttons(SocialMenu::INVITE_TO_PLAY).size(); }
};

// A list that holds just the player is not an empty list: it gives no row, yet the text meant for
// an empty list must not appear either.
TEST_F(SocialMenuFriends, PlayersOwnEntryMakesNoRow) {
    writeScores(friendsWithScores(0));
    open();
    openFriendsTab();
    EXPECT_EQ(friendRows(), 0u);
    EXPECT_TRUE(showsText("Invite, Send and Request coins from friends below."));
    for (const std::string& text : contentTexts()) EXPECT_EQ(text.find("Inviting friends will allow"), std::string::npos);
}

// The counterpart to the test above: with no entry at all, not even the player's own, both
// invitation texts are shown.
TEST_F(SocialMenuFriends, EmptyScoresListAsksToInvite) {
    writeScores({});
    open();
    openFriendsTab();
    EXPECT_TRUE(showsText("Pictoria is more fun with friends. Invite them now!"));
    EXPECT_TRUE(showsText("Inviting friends will allow you to send & receive free coins! Invite friends now!"));
}

TEST_F(SocialMenuFriends, AtMostSevenRowsFriendsFirst) {
    struct Case {
        int players, invitable;
        size_t friendRows, inviteRows;
    };
    // Friends fill the seven rows first and invitations take what is left. Nine friends are cut to
    // 7, three friends leave 4 rows for ten invitable people, and without friends both invitable
    // people get a row.
    for (const Case& c : {Case{9, 0, 7, 0}, Case{3, 10, 3, 4}, Case{0, 2, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.players) + " + " + std::to_string(c.invitable));
        writeScores(friendsWithScores(c.players));
        engine::ValueVector invitable;
        for (int i = 0; i < c.invitable; ++i) invitable.push_back(person("i" + std::to_string(i), "Invitee"));
        writeFriends(invitable);
        open();
        openFriendsTab();
        EXPECT_EQ(friendRows(), c.friendRows);
        EXPECT_EQ(buttons(SocialMenu::REQUEST_COINS).size(), c.friendRows);
        EXPECT_EQ(inviteRows(), c.inviteRows);
    }
}

TEST_F(SocialMenuFriends, LongNamesAreCutAfterThirteenCharacters) {
    // "Thirteen Char" has exactly 13 characters and stays whole, while "Fourteen Chars" has 14 and
    // loses its last one. The third name has 14 characters but 16 bytes; cutting at 13 bytes would
    // end it after the K.
    writeScores({person("me", "Me"), person("a", "Thirteen Char"), person("b", "Fourteen Chars"),
                 person("c", "Zoë Søren Kier")});
    open();
    openFriendsTab();
    EXPECT_TRUE(showsText("Thirteen Char"));
    EXPECT_TRUE(showsText("Fourteen Char..."));
    EXPECT_TRUE(showsText("Zoë Søren Kie...")) << "characters, not bytes";
}

TEST_F(SocialMenuFriends, WideNamesAreCutByTheirDrawnWidthToStayInThePanel) {
    const std::string cjk = "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E";  // 山田太郎
    // The names test different limits. Thirteen W pass the character rule but are too wide, and
    // the twelve CJK letters stay below 13 characters, so just their width can shorten them. The
    // last name mixes two-byte and four-byte characters and is short enough to be left alone.
    writeScores({person("me", "Me"), person("a", "WWWWWWWWWWWWW"), person("b", "Hana Kobayashi"),
                 person("c", cjk + cjk + cjk), person("d", "Zo\xC3\xAB \xF0\x9F\x8C\xB8")});
    open();
    openFriendsTab();
    const engine::Layer* panel = menu->getContentLayer();
    const float panelRight = panel->convertToWorldSpace(engine::Vec2(panel->getContentSize().width, 0)).x;
    std::vector<std::string> names;
    for (engine::Label* label : labels(panel)) {
        // Names are told apart from the panel's other labels by their font size, so changing that
        // size in the menu means changing it here.
        if (label->getFontSize() != 26) continue;
        names.push_back(label->getString());
        const float right = label->convertToWorldSpace(engine::Vec2(label->getContentSize().width, 0)).x;
        EXPECT_LE(right, panelRight) << label->getString();
    }
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0].substr(names[0].size() - 3), "...");
    // The character rule alone would keep 13 W plus three dots, which makes 16 bytes. Fewer than
    // 16 proves that the width shortened the name further.
    EXPECT_LT(names[0].size(), 16u) << "fewer W than the character rule keeps";
    EXPECT_EQ(names[3], "Zo\xC3\xAB \xF0\x9F\x8C\xB8") << "a short name stays whole";
    // The CJK name is cut between whole letters (three bytes each).
    EXPECT_EQ((names[2].size() - 3) % 3, 0u);
}

TEST_F(SocialMenuFriends, CoolDownGreysTheButtonsForADay) {
    writeScores({person("me", "Me"), person("a", "Ana"), person("b", "Bo")});
    engine::Settings* settings = engine::Settings::getInstance();
    // A cool-down lasts 1440 minutes. After 1439 the button is still blocked, at exactly 1440 it
    // is free. The two friends get opposite times for sending and requesting, which shows that the
    // two actions are timed apart.
    settings->setInt(SyncHelper::sendCoinsKeyFor("a"), kNowMinute - 1439);
    settings->setInt(SyncHelper::sendCoinsKeyFor("b"), kNowMinute - 1440);
    settings->setInt(SyncHelper::requestCoinsKeyFor("a"), kNowMinute - 1440);
    settings->setInt(SyncHelper::requestCoinsKeyFor("b"), kNowMinute - 1439);
    open();
    openFriendsTab();

    engine::Node* blockedSend = button(SocialMenu::SEND_COINS, "a");
    engine::Node* openSend = button(SocialMenu::SEND_COINS, "b");
    ASSERT_NE(blockedSend, nullptr);
    ASSERT_NE(openSend, nullptr);
    EXPECT_EQ(blockedSend->getColor(), kGrey);
    EXPECT_EQ(captionColour(blockedSend), engine::Color3B::white());
    EXPECT_EQ(openSend->getColor(), kYellow);
    EXPECT_EQ(captionColour(openSend), engine::Color3B::black());
    EXPECT_EQ(button(SocialMenu::REQUEST_COINS, "a")->getColor(), kYellow);
    EXPECT_EQ(button(SocialMenu::REQUEST_COINS, "b")->getColor(), kGrey);

    // Clears what opening the tab recorded, so that the checks below see the taps alone. The login
    // is repeated after the reset to have the taps made by a logged-in player.
    RecordingHost::reset();
    logIn();
    audio->log().clear();
    tapNode(blockedSend);
    tapNode(button(SocialMenu::REQUEST_COINS, "b"));
    EXPECT_TRUE(RecordingHost::calls("sendCoins").empty());
    EXPECT_TRUE(RecordingHost::calls("requestCoins").empty());
    tapNode(openSend);
    tapNode(button(SocialMenu::REQUEST_COINS, "a"));
    EXPECT_EQ(RecordingHost::calls("sendCoins"), (std::vector<HostCall>{{"sendCoins", {"b", "10"}}}));
    EXPECT_EQ(RecordingHost::calls("requestCoins"), (std::vector<HostCall>{{"requestCoins", {"a"}}}));
    EXPECT_EQ(soundsPlayed().size(), 4u) << "the click plays for blocked buttons too";
}

TEST_F(SocialMenuFriends, ToAllButtonsAddressEveryFriendWhoseCoolDownIsOver) {
    writeScores({person("me", "Me"), person("a", "Ana"), person("b", "Bo"), person("c", "Cy")});
    // Sending to b is blocked for most of a day, so the send list is "a:c". Requests have their
    // own time, so b stays in "a:b:c". The player's own id appears in neither.
    engine::Settings::getInstance()->setInt(SyncHelper::sendCoinsKeyFor("b"), kNowMinute - 5);
    open();
    openFriendsTab();
    EXPECT_EQ(buttons(SocialMenu::SEND_TO_ALL).at(0)->getColor(), kRed);
    tapNode(buttons(SocialMenu::SEND_TO_ALL).at(0));
    tapNode(buttons(SocialMenu::REQUEST_FROM_ALL).at(0));
    EXPECT_EQ(RecordingHost::calls("sendCoins"), (std::vector<HostCall>{{"sendCoins", {"a:c", "10"}}}));
    EXPECT_EQ(RecordingHost::calls("requestCoins"), (std::vector<HostCall>{{"requestCoins", {"a:b:c"}}}));
}

TEST_F(SocialMenuFriends, SendToAllWithEveryFriendBlockedCallsNothing) {
    writeScores({person("me", "Me"), person("a", "Ana"), person("b", "Bo")});
    // The cool-downs start at the present minute, leaving no friend to address. The tap must then
    // make no host call at all, not one with an empty list.
    for (const char* id : {"a", "b"}) engine::Settings::getInstance()->setInt(SyncHelper::sendCoinsKeyFor(id), kNowMinute);
    open();
    openFriendsTab();
    tapNode(buttons(SocialMenu::SEND_TO_ALL).at(0));
    EXPECT_TRUE(RecordingHost::calls("sendCoins").empty());
}

TEST_F(SocialMenuFriends, HostConfirmationTurnsTheButtonsGrey) {
    writeScores({person("me", "Me"), person("a", "Ana"), person("b", "Bo")});
    open();
    openFriendsTab();
    tapNode(buttons(SocialMenu::SEND_TO_ALL).at(0));
    ASSERT_EQ(RecordingHost::calls("sendCoins").size(), 1u);
    // The host reports success together with the ids it reached, joined by colons as in the call
    // it received. This answer is what starts the cool-down in this test.
    ASSERT_TRUE(RecordingHost::callNative("handleRequestCompletedToAll", {"true", "a:b"}));
    // Lets a frame pass and the pending host work run, so that the buttons are checked after the
    // answer has taken effect.
    advance(1.0f / 60);
    RecordingHost::pump(0);
    EXPECT_EQ(button(SocialMenu::SEND_COINS, "a")->getColor(), kGrey);
    EXPECT_EQ(button(SocialMenu::SEND_COINS, "b")->getColor(), kGrey);
    EXPECT_EQ(buttons(SocialMenu::SEND_TO_ALL).at(0)->getColor(), kGrey);
    EXPECT_EQ(button(SocialMenu::REQUEST_COINS, "a")->getColor(), kYellow);
    tapNode(buttons(SocialMenu::SEND_TO_ALL).at(0));
    // Still the one call from before: the tap on the grey button added none.
    EXPECT_EQ(RecordingHost::calls("sendCoins").size(), 1u);
}

TEST_F(SocialMenuFriends, InviteButtons) {
    writeScores({person("me", "Me")});
    writeFriends({person("i1", "Hana")});
    open();
    openFriendsTab();
    tapNode(buttons(SocialMenu::INVITE_FRIENDS).at(0));
    // The general button calls the host's own invitation, while the button in a row passes on that
    // person's id.
    tapNode(button(SocialMenu::INVITE_TO_PLAY, "i1"));
    EXPECT_EQ(callCount("fbInvite"), 1u);
    EXPECT_EQ(RecordingHost::calls("inviteFriend"), (std::vector<HostCall>{{"inviteFriend", {"i1"}}}));
}

TEST_F(SocialMenuFriends, HouseFriendHasAHiddenPlaceholderThatFillsInWhenThePictureArrives) {
    writeScores({person("me", "Me"), person("twk", "Tallowick", 1)});
    open();
    openFriendsTab();
    ASSERT_NE(button(SocialMenu::SEND_COINS, "twk"), nullptr);
    std::vector<engine::Sprite*> placeholders;
    // Collected before the picture exists. The same node pointers are read again after the event,
    // so the menu has to fill in the sprite it already has.
    for (engine::Node* child : menu->getContentLayer()->getChildren())
        if (child->getTag() == SocialMenu::FRIEND_PLACEHOLDER) placeholders.push_back(static_cast<engine::Sprite*>(child));
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_FALSE(placeholders[0]->isVisible());

    std::filesystem::create_directories(folder / "data" / "avatars");
    // The sprite's name is the path where its picture is expected; copying a file there plays the
    // part of a finished download. The event must come after the copy, as the menu looks for the
    // file when it hears it.
    std::filesystem::copy_file(std::string(PICTORIA_RESOURCES) + "/w800/img/twk.jpg", placeholders[0]->getName());
    GameEvents::post(GameEvents::IMAGE_DOWNLOADED);
    EXPECT_TRUE(placeholders[0]->isVisible());
    // The new tag takes the sprite out of the placeholders still waiting for a picture.
    EXPECT_EQ(placeholders[0]->getTag(), SocialMenu::AVATAR_SHOWN);
    EXPECT_TRUE(placeholders[0]->isFlippedY());
}

namespace {

// Runs on the base fixture, so the login and the player's id are set here. Five hundred friends
// are stored, but the requests must match the number of rows shown, not the length of the list.
TEST_F(SocialMenuScene, FiveHundredFriendsAskOnlyForThePicturesOfTheRowsShown) {
    // Created first, so that it is in place before the tab asks for a picture and can record the
    // requests.
    testsupport::CannedHttp http;
    logIn();
    engine::Settings::getInstance()->setString("fbId", "me");
    engine::Settings::getInstance()->setString(SyncHelper::GRAPH_ENDPOINT_KEY, "http://127.0.0.1:9");
    writeScores(friendsWithScores(500));
    open();
    openFriendsTab();
    advance(1);
    EXPECT_EQ(http.transport().requests().size(), static_cast<size_t>(SocialMenu::MAX_FRIEND_ROWS));
}

}  // namespace
