/*
 * Checks the messages tab from the stored list to the rows and back: which messages get a row, how
 * their texts are cut, and what a row's button does to the coins, the badge, the host, the scene
 * and the stored message. Tests write messages, open the tab and tap a button found by its action
 * and its name, which carries the data the action needs. Much of an action is delayed by some
 * tenths of a second while the row slides away. Several tests therefore let something else happen
 * in between and check that the action still hits its own message and friend.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "profile/GameEvents.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionScene.h"
#include "help/HelpScene.h"
#include "profile/GameHelper.h"
#include "scenarios/SocialMenuScene.h"
#include "screen/ScreenState.h"
#include "social/AvatarFiles.h"
#include "social/Message.h"
#include "socialmenu/ShortName.h"
#include "socialmenu/SocialMenuNodes.h"
#include "social/SyncHelper.h"
#include "support/RecordingHost.h"

using engine::Value;
using engine::ValueMap;
using testsupport::HostCall;
using testsupport::RecordingHost;

namespace {

// Works on its own copy of the message, so the same request can be given different positions
// without the caller's value changing.
Value withPos(Value message, int pos) {
    message.asValueMap()["pos"] = Value(pos);
    return message;
}

// The links are built from the id, so a test can tell from an opened address which card and which
// store it came from.
Value appCard(const std::string& id, const std::string& title) {
    return Value(ValueMap{{"type", Value("app_card")}, {"messageId", Value(id)}, {"message", Value(title)},
                          {"iconURL", Value("https://icons.example/" + id)},
                          {"gplayLink", Value("https://play.example/" + id)},
                          {"amazonLink", Value("https://amazon.example/" + id)}});
}

Value dailyNotice() {
    return Value(ValueMap{{"type", Value("claim_reward")}, {"messageId", Value("claim_reward")},
                          {"message", Value("Your Daily Reward coins are now available!")}});
}

}  // namespace

// Adds helpers that read the rows as text, so that tests can compare whole sentences in the order
// shown.
class SocialMenuMessages : public SocialMenuScene {
protected:
    // A row's text as the player reads it: without the marks that isolate a name's direction.
    static std::string asRead(std::string text) {
        for (const std::string mark : {"\u2068", "\u2069"}) {
            // The search starts from the beginning after each removal, because erasing shifts the
            // rest of the text and makes the old position stale.
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
        }
        return text;
    }
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        // Keeps just the labels that sit directly in the row; captions inside its buttons have the
        // button as parent and are skipped.
        for (engine::Node* row : messageRows()) {
            for (engine::Label* label : labels(row))
                if (label->getParent() == row) texts.push_back(asRead(label->getString()));
        }
        return texts;
    }
    void messagesUpdated() {
        GameEvents::post(GameEvents::MESSAGES_UPDATED);
    }
};

TEST_F(SocialMenuMessages, FreshInstallGiftIsClaimedWithCrownsAndSlidesAway) {
    // The gift needs no login, so it is claimed both logged out and logged in. The passes differ
    // at the end, in the text shown for the empty list.
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        RecordingHost::reset();
        if (loggedIn) logIn();
        // Both files are removed so that the second pass starts as a fresh install too, without
        // what the first one stored.
        std::filesystem::remove(folder / "data" / "messages.plist");
        std::filesystem::remove(folder / "data" / "scores.plist");
        sharedSyncHelper()->createMessageWithTWKFreeCoins(5);
        open();
        const int coins = GameHelper::sharedGame()->getCoins();
        ASSERT_NE(frame("badge.png"), nullptr);
        openMessagesTab();
        ASSERT_EQ(rowTexts(), (std::vector<std::string>{"Tallowick sent you some coins!"}));
        // A claim button is named after the number of coins it gives, here the 5 passed in above.
        engine::Node* claim = button(SocialMenu::CLAIM_COINS, "5");
        ASSERT_NE(claim, nullptr);
        std::vector<engine::Sprite*> avatars;
        for (engine::Node* child : messageRows()[0]->getChildren())
            if (child->getTag() == SocialMenu::AVATAR_SHOWN) avatars.push_back(static_cast<engine::Sprite*>(child));
        ASSERT_EQ(avatars.size(), 1u) << "the house has a built-in picture";
        EXPECT_EQ(avatars[0]->getName(), "img/twk.jpg");

        audio->log().clear();
        tapNode(claim);
        // Coins, sound and badge change at the tap, before the row has moved; only the removal
        // waits for the animation.
        EXPECT_EQ(GameHelper::sharedGame()->getCoins(), coins + 5);
        EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sounds/Kivo_BuyItem.mp3"}));
        EXPECT_EQ(frame("badge.png"), nullptr);
        EXPECT_TRUE(menu->isBusy());
        // The default of -1 tells a stored 0 from a missing entry, so this proves that the tap
        // wrote the value.
        EXPECT_EQ(engine::Settings::getInstance()->getInt("temp_parm1_int", -1), 0);
        // Counted from the tap: the crowns are out at 0.3 seconds, the row is sliding off at 0.6,
        // row and message are gone at 0.9, and at 1.1 the menu accepts work again.
        advance(0.3f);
        size_t crowns = 0;
        for (engine::Node* child : messageRows().at(0)->getChildren())
            if (dynamic_cast<engine::Sprite*>(child) && static_cast<engine::Sprite*>(child)->getFrameName() == "crown.png")
                ++crowns;
        // One crown for each of the five coins.
        EXPECT_EQ(crowns, 5u);
        advance(0.3f);
        EXPECT_LT(messageRows().at(0)->getPositionX(), 0) << "the row slides away";
        advance(0.3f);
        EXPECT_TRUE(messageRows().empty());
        EXPECT_TRUE(storedMessages().empty());
        EXPECT_TRUE(showsText(loggedIn ? "No messages!" : "Login to Facebook to Send & Receive free coins!"));
        advance(0.2f);
        EXPECT_FALSE(menu->isBusy());
    }
}

TEST_F(SocialMenuMessages, AtMostFourteenRowsAndTheLowestScrollIntoView) {
    writeScores({person("me", "Me")});
    engine::ValueVector messages;
    for (int i = 0; i < 30; ++i) messages.push_back(request("request_coins", "f" + std::to_string(i), "Friend", "m" + std::to_string(i)));
    writeMessages(messages);
    open();
    openMessagesTab();
    ASSERT_EQ(messageRows().size(), 14u);

    engine::Node* lowest = messageRows().back();
    EXPECT_LT(lowest->convertToWorldSpace(engine::Vec2(0, 0)).y, 0) << "below the bottom edge";
    // Four long drags are more than one screen needs; the list has to stop where its lowest row is
    // visible instead of running past it.
    for (int i = 0; i < 4; ++i) drag(engine::Vec2(200, 200), engine::Vec2(200, 900));
    EXPECT_GE(lowest->convertToWorldSpace(engine::Vec2(0, 0)).y, 0);
    EXPECT_TRUE(RecordingHost::calls("sendCoins").empty()) << "a drag taps nothing";

    // Rows follow the stored order, so the fourteenth and last one belongs to f13. Tapping it
    // shows that a row scrolled into view can be used.
    engine::Node* send = button(SocialMenu::SEND_REQUESTED_COINS, "f13");
    tapNode(send);
    advance(0.5f);
    EXPECT_EQ(RecordingHost::calls("sendCoins"), (std::vector<HostCall>{{"sendCoins", {"f13", "10"}}}));
}

TEST_F(SocialMenuMessages, DailyNoticeTakesNoSlotWhileNotClaimable) {
    writeScores({person("me", "Me"), person("a", "Ana")});
    writeMessages({dailyNotice(), request("free_coins", "a", "Ana Lucía", "gift")});
    // The next reward is due 100 seconds from now, so the notice is stored but cannot be claimed
    // yet.
    engine::Settings::getInstance()->setInt("nextRewardScheduledTime", static_cast<int>(kNow + 100));
    open();
    openMessagesTab();
    ASSERT_EQ(rowTexts(), (std::vector<std::string>{"Ana sent you some coins!"}));
    // This is the place of the first row: the hidden notice leaves no gap above the gift.
    EXPECT_NEAR(messageRows()[0]->getPositionY(), menu->getPanelHeight() - 270, 0.01f);
    tapNode(button(SocialMenu::CLAIM_COINS, "5"));
    advance(1.0f);
    // The gift was row 0 on screen but entry 1 in the file. Deleting by row number would have
    // removed the notice instead.
    EXPECT_EQ(storedMessages(), (engine::ValueVector{dailyNotice()}));
}

TEST_F(SocialMenuMessages, RowTextsCutNamesAndTitles) {
    // For help and solved messages the name comes from the scores list, not from the message:
    // "ignored" is not shown, and zz, who has no score, becomes "A friend". Gifts and coin
    // requests from c and d use the name in the message, although neither is in the list.
    writeScores({person("me", "Me"), person("a", "Ana Lucía Pérez"), person("b", "Abcdefghijklmnopqrst")});
    writeMessages({withPos(request("ask", "a", "ignored", "m1"), 37), withPos(request("solved", "b", "x", "m2"), 12),
                   withPos(request("ask", "zz", "Who", "m3"), 5), request("free_coins", "c", "Abcdefghijklmnop Q", "m4"),
                   request("request_coins", "d", "Abcdefghijklmnopqrs", "m5"),
                   appCard("c35", std::string(35, 'x')), appCard("c36", std::string(36, 'y'))});
    open();
    openMessagesTab();
    // Names are reduced to their first word, and a word that is too long keeps 14 letters before
    // the dots. Titles of 35 characters stay whole, while one of 36 is cut to 34 plus dots.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{
                              "Ana needs your help with a level.",
                              "Abcdefghijklmn... solved your puzzle!",
                              "A friend needs your help with a level.",
                              "Abcdefghijklmn... sent you some coins!",
                              "Abcdefghijklmn... needs coins!",
                              std::string(35, 'x'),
                              std::string(34, 'y') + "...",
                          }));
    // The button's name joins level, message id and friend id with colons. An app card's button
    // joins its two store links with a caret.
    EXPECT_NE(button(SocialMenu::HELP_FRIEND, "37:m1:a"), nullptr);
    EXPECT_NE(button(SocialMenu::VIEW_SOLUTION, "12:m2:b"), nullptr);
    EXPECT_NE(button(SocialMenu::INSTALL_APP, "https://play.example/c35^https://amazon.example/c35"), nullptr);
}

TEST_F(SocialMenuMessages, WideNamesAreCutToOneLineOfTheRow) {
    writeScores({person("me", "Me"), person("a", "WWWWWWWWWWWWWWWWW")});
    writeMessages({withPos(request("ask", "a", "ignored", "m1"), 37), request("free_coins", "c", "MMMMMMMMMMMMMMM", "m2"),
                   request("request_coins", "d", "Zo\xC3\xAB\xF0\x9F\x8C\xB8", "m3")});
    open();
    openMessagesTab();
    const std::vector<std::string> texts = rowTexts();
    ASSERT_EQ(texts.size(), 3u);
    for (const std::string& text : texts) {
        // The cut name is the first word of the sentence, so it can be measured by itself. It must
        // fit the panel's width less the 130 units taken off here, at font size 21.
        const std::string name = ShortName::firstWord(text);
        EXPECT_LE(socialui::textWidth(name, 21), SocialMenu::PANEL_WIDTH - 115 - 15) << text;
    }
    EXPECT_EQ(texts[0].find("..."), texts[0].find(' ') - 3) << texts[0];
    EXPECT_EQ(texts[2], "Zo\xC3\xAB\xF0\x9F\x8C\xB8 needs coins!");
}

TEST_F(SocialMenuMessages, RequestsOfNoKnownKindTakeNoSlotAndHideNothing) {
    // An entry of no kind left in the file by an earlier version, and fourteen new requests
    // of kinds the game does not know, above the house gift.
    writeScores({person("me", "Me")});
    Value untyped(ValueMap{{"fbId", Value("q")}, {"name", Value("Q")}, {"messageId", Value("m0")}});
    Value gift = request("free_coins", Message::kHouseId, Message::kHouseName, "twk_free_coins");
    gift.asValueMap()["coins"] = Value(5);
    writeMessages({untyped, gift});
    // Fourteen is the number of rows the tab can show, and new messages go to the top. If these
    // took slots, the gift below them would be pushed out.
    for (int i = 1; i <= 14; ++i)
        sharedSyncHelper()->handleRecieveFBRequest("u" + std::to_string(i), "f1", "Friend1", "new_kind_" + std::to_string(i));
    open();
    // The badge counts by the same rule as the list, so it shows 1 and not 16.
    EXPECT_EQ(menu->getPendingCount(), 1);
    openMessagesTab();
    ASSERT_EQ(messageRows().size(), 1u);
    EXPECT_NEAR(messageRows()[0]->getPositionY(), menu->getPanelHeight() - 270, 0.01f);
    const int coins = GameHelper::sharedGame()->getCoins();
    tapNode(button(SocialMenu::CLAIM_COINS, "5"));
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), coins + 5);
    advance(1.0f);
    // After the claim nothing is left in the file: neither the untyped entry nor the unknown
    // requests were kept.
    EXPECT_TRUE(storedMessages().empty());
}

TEST_F(SocialMenuMessages, RowPlaceholderFillsInWhenThePictureArrives) {
    writeScores({person("a", "Ana")});
    writeMessages({request("request_coins", "a", "Ana", "m1")});
    open();
    openMessagesTab();
    std::vector<engine::Sprite*> placeholders;
    for (engine::Node* child : messageRows().at(0)->getChildren())
        if (child->getTag() == SocialMenu::MESSAGE_PLACEHOLDER) placeholders.push_back(static_cast<engine::Sprite*>(child));
    ASSERT_EQ(placeholders.size(), 1u);
    engine::Sprite* avatar = placeholders[0];
    EXPECT_FALSE(avatar->isVisible());
    // Remembered before the picture arrives, because filling in a picture of another size must
    // neither move nor rescale the sprite.
    const engine::Vec2 at = avatar->getPosition();
    const float scale = avatar->getScale();

    // The folder has to exist before the copy, which puts the file at the path held in the
    // sprite's name.
    AvatarFiles::ensureFolder();
    std::filesystem::copy_file(std::string(PICTORIA_RESOURCES) + "/w800/img/twk.jpg", avatar->getName());
    GameEvents::post(GameEvents::IMAGE_DOWNLOADED);
    EXPECT_TRUE(avatar->isVisible());
    EXPECT_EQ(avatar->getTag(), SocialMenu::AVATAR_SHOWN);
    EXPECT_TRUE(avatar->isFlippedY());
    EXPECT_EQ(avatar->getPosition(), at);
    EXPECT_EQ(avatar->getScale(), scale);
}

TEST_F(SocialMenuMessages, HelpLowersTheBadgeAndKeepsTheMessage) {
    writeScores({person("me", "Me"), person("a", "Ana")});
    writeMessages({withPos(request("ask", "a", "Ana", "m1"), 37), request("request_coins", "a", "Ana", "m2")});
    open();
    openMessagesTab();
    EXPECT_EQ(menu->getPendingCount(), 2);
    audio->log().clear();
    tapNode(button(SocialMenu::HELP_FRIEND, "37:m1:a"));
    // Help counts as dealt with for the badge at once, but the message remains stored, even after
    // the delay has passed, because the puzzle is not solved yet.
    EXPECT_EQ(menu->getPendingCount(), 1);
    EXPECT_FALSE(ScreenState::current().isOverlayShowing());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sounds/Kivo_ButtonClick.mp3"}));
    advance(0.5f);
    EXPECT_EQ(storedMessages().size(), 2u);
}

TEST_F(SocialMenuMessages, HelpAndViewOpenTheFriendsPuzzleAfterTheSlide) {
    struct Case {
        int sceneTag;
        SocialAction button;
        HELP_ACTION mode;
        bool slides;
    };
    // The scene changes with a sliding transition from tag 1, and directly from the puzzle scene
    // and from the help scene itself.
    for (const Case& c : {Case{2, SocialMenu::HELP_FRIEND, SOLVE_FOR_FRIEND, false},
                          Case{1, SocialMenu::VIEW_SOLUTION, VIEW_FRIEND_SOLUTION, true},
                          Case{HelpScene::kSceneTag, SocialMenu::VIEW_SOLUTION, VIEW_FRIEND_SOLUTION, false}}) {
        SCOPED_TRACE(c.sceneTag);
        // The menu of the previous pass belonged to a scene that is gone, so its pointer is
        // dropped before a new one is opened.
        menu = nullptr;
        writeScores({person("me", "Me"), person("a", "Ana")});
        writeMessages({withPos(request(c.button == SocialMenu::HELP_FRIEND ? "ask" : "solved", "a", "Ana", "req_7"), 37)});
        open(c.sceneTag);
        openMessagesTab();
        tapNode(messageRows().at(0)->getChildByTag(SocialMenu::tagOf(c.button)));
        // The steps to 0.25 and 0.35 seconds lie on either side of the 0.3 second delay.
        advance(0.25f);
        engine::Director* director = engine::Director::getInstance();
        EXPECT_EQ(director->getRunningScene(), scene) << "not before 0.3 s";
        advance(0.1f);
        engine::Scene* next = director->getRunningScene();
        ASSERT_NE(next, scene);
        EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(next) != nullptr, c.slides);
        // Gives a transition time to end, so that the running scene is the help scene and not the
        // transition wrapped around it.
        advance(0.5f);
        auto* help = dynamic_cast<HelpScene*>(director->getRunningScene()->getChildByName("parent"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->getMode(), c.mode);
        EXPECT_EQ(help->getLevel(), 37);
        EXPECT_EQ(help->getFriendId(), "a");
        EXPECT_EQ(help->getMessageId(), "req_7");
        EXPECT_EQ(storedMessages().size(), 1u);
        // The director has moved on to another scene; clearing both pointers keeps the fixture
        // from using nodes that were replaced.
        scene = nullptr;
        menu = nullptr;
    }
}

TEST_F(SocialMenuMessages, SendPaysTheAskingFriendHalfASecondLater) {
    writeScores({person("me", "Me")});
    writeMessages({request("request_coins", "a", "Ana", "m1"), request("request_coins", "b", "Bo", "m2")});
    open();
    openMessagesTab();
    tapNode(button(SocialMenu::SEND_REQUESTED_COINS, "a"));
    EXPECT_EQ(engine::Settings::getInstance()->getString("temp_parm1"), "a");
    EXPECT_EQ(menu->getPendingCount(), 1);
    advance(0.1f);
    // The second send starts while the first still waits. Friend a is due at 0.5 seconds and b at
    // 0.6, so the checks at 0.45, 0.5 and 0.7 must find no call, then one, then two. The delayed
    // call therefore has to carry the friend of its own tap.
    tapNode(button(SocialMenu::SEND_REQUESTED_COINS, "b"));
    advance(0.35f);
    EXPECT_TRUE(RecordingHost::calls("sendCoins").empty());
    advance(0.05f);
    EXPECT_EQ(RecordingHost::calls("sendCoins"), (std::vector<HostCall>{{"sendCoins", {"a", "10"}}}));
    advance(0.2f);
    EXPECT_EQ(RecordingHost::calls("sendCoins"),
              (std::vector<HostCall>{{"sendCoins", {"a", "10"}}, {"sendCoins", {"b", "10"}}}))
        << "each send keeps its own friend";
    EXPECT_TRUE(storedMessages().empty());
    EXPECT_TRUE(messageRows().empty());
}

TEST_F(SocialMenuMessages, InstallOpensTheStoreLinkOfTheOs) {
    writeScores({person("me", "Me")});
    writeMessages({appCard("card", "Try Word Pix!")});
    open();
    openMessagesTab();
    // The button carries both store links, and the tap must choose the first one here. The page
    // opens between 0.45 and 0.55 seconds after it, and the message is then deleted.
    tapNode(button(SocialMenu::INSTALL_APP, "https://play.example/card^https://amazon.example/card"));
    advance(0.45f);
    EXPECT_TRUE(openedUrls.empty());
    advance(0.1f);
    EXPECT_EQ(openedUrls, (std::vector<std::string>{"https://play.example/card"}));
    EXPECT_TRUE(storedMessages().empty());
}

TEST_F(SocialMenuMessages, ClaimDeletesTheClaimedGiftWhenTheHostDeliversMeanwhile) {
    logIn();
    writeScores({person("me", "Me"), person("a", "Ana")});
    writeMessages({request("request_coins", "b", "Bo", "m1"), request("free_coins", "a", "Ana", "gift")});
    open();
    openMessagesTab();
    tapNode(button(SocialMenu::CLAIM_COINS, "5"));
    advance(0.2f);
    // Arrives while the claimed row is still animating and goes to the top of the file. The gift
    // moves from entry 1 to entry 2, so deleting by the old position would remove m1. The claim
    // has to find its gift again.
    sharedSyncHelper()->handleRecieveFBRequest("new", "c", "Cy", "free_coins");
    advance(1.0f);
    const engine::ValueVector stored = storedMessages();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].asValueMap().at("messageId").asString(), "new");
    EXPECT_EQ(stored[1].asValueMap().at("messageId").asString(), "m1");
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Cy sent you some coins!", "Bo needs coins!"}));
}

TEST_F(SocialMenuMessages, RemovalDuringARebuildDeletesOnlyItsOwnMessage) {
    writeScores({person("me", "Me")});
    writeMessages({request("request_coins", "a", "Ana", "m1"), request("request_coins", "b", "Bo", "m2")});
    open();
    openMessagesTab();
    tapNode(button(SocialMenu::SEND_REQUESTED_COINS, "b"));
    // Here the delivery follows the tap with no time in between. The file becomes m3, m1, m2, and
    // the entry now at the tapped row's old position 1 is m1, which must survive.
    sharedSyncHelper()->handleRecieveFBRequest("m3", "c", "Cy", "request_coins");
    advance(0.6f);
    const engine::ValueVector stored = storedMessages();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].asValueMap().at("messageId").asString(), "m3");
    EXPECT_EQ(stored[1].asValueMap().at("messageId").asString(), "m1");
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Cy needs coins!", "Ana needs coins!"}));
}

TEST_F(SocialMenuMessages, IdsHoldingTheSeparatorReachTheHelpSceneAndTheSolveWhole) {
    writeScores({person("me", "Me"), person("f1", "Fay")});
    writeMessages({withPos(request("ask", "f1", "Fay", "fb:req:77"), 37)});
    open();
    openMessagesTab();
    // The message id contains colons itself. The level ends at the first colon and the friend id
    // starts after the last, which leaves "fb:req:77" whole in the middle.
    tapNode(button(SocialMenu::HELP_FRIEND, "37:fb:req:77:f1"));
    advance(1.0f);
    auto* help = dynamic_cast<HelpScene*>(engine::Director::getInstance()->getRunningScene()->getChildByName("parent"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLevel(), 37);
    EXPECT_EQ(help->getFriendId(), "f1");
    EXPECT_EQ(help->getMessageId(), "fb:req:77");

    help->handleButtonClick();
    EXPECT_EQ(RecordingHost::calls("solvePuzzle"), (std::vector<HostCall>{{"solvePuzzle", {"37", "f1"}}}));
    // The host's report of the finished solve deletes the message. That works only if the help
    // scene kept the complete id, since a shortened one would match nothing.
    ASSERT_TRUE(RecordingHost::callNative("handleSolveFinished"));
    EXPECT_TRUE(storedMessages().empty());
    scene = nullptr;
    menu = nullptr;
}

// The send is due at 0.5 seconds, but Help, tapped at 0.1, replaces the scene at 0.4. The payment
// must therefore not depend on the old scene's nodes still running.
TEST_F(SocialMenuMessages, ASendIsMadeEvenWhenHelpOnAnotherRowChangesTheSceneWithinItsDelay) {
    writeScores({person("me", "Me"), person("a", "Ana")});
    writeMessages({request("request_coins", "b", "Bo", "m1"), withPos(request("ask", "a", "Ana", "m2"), 37)});
    open(2);
    openMessagesTab();
    tapNode(button(SocialMenu::SEND_REQUESTED_COINS, "b"));
    advance(0.1f);
    tapNode(button(SocialMenu::HELP_FRIEND, "37:m2:a"));
    advance(0.3f);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), scene) << "the help scene replaced the puzzle scene";
    EXPECT_TRUE(RecordingHost::calls("sendCoins").empty());
    advance(0.15f);
    EXPECT_EQ(RecordingHost::calls("sendCoins"), (std::vector<HostCall>{{"sendCoins", {"b", "10"}}}));
    // The send removed its own message; the help request stays because its puzzle has not been
    // solved.
    ASSERT_EQ(storedMessages().size(), 1u);
    EXPECT_EQ(storedMessages()[0].asValueMap().at("messageId").asString(), "m2");
    scene = nullptr;
    menu = nullptr;
}

TEST_F(SocialMenuMessages, AppCardLinksOpenOnlyAsWebOrStorePages) {
    struct Case {
        const char* link;
        bool opened;
    };
    // The scheme decides, in upper or lower case: web links and the two store schemes are opened.
    // Other schemes and text without one open nothing.
    const Case cases[] = {{"https://play.example/a", true}, {"HTTP://play.example/a", true},
                          {"market://details?id=a", true},  {"amzn://apps/android?p=a", true},
                          {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
                          {"intent://x#Intent;end", false},   {"no scheme at all", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        openedUrls.clear();
        Value card = appCard("card", "Try it");
        // Replaces just the link that a tap opens in these tests; the card's other store link
        // stays valid and must not be used as a substitute.
        card.asValueMap()["gplayLink"] = Value(c.link);
        writeScores({person("me", "Me")});
        writeMessages({card});
        open();
        openMessagesTab();
        // Found by action alone, because the button's name contains the link and so differs from
        // case to case.
        tapNode(buttons(SocialMenu::INSTALL_APP).at(0));
        advance(0.6f);
        EXPECT_EQ(openedUrls, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        // The card is removed whether or not its link was opened, so a refused link does not leave
        // a row behind.
        EXPECT_TRUE(storedMessages().empty());
        menu = nullptr;
    }
}
