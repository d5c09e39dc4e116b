#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/base/Vec2.h"
#include "socialmenu/SocialMenu.h"
#include "support/GameTest.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine

// A scene carrying the social overlay at z-order 1, on the virtual clock at a fixed wall
// time, with the recording host, the repository's assets and URL opens recorded.
class SocialMenuScene : public testsupport::GameTest {
public:
    // Entries of the stored lists.
    static engine::Value person(const std::string& id, const std::string& name, int score = 1);
    static engine::Value request(const std::string& type, const std::string& id, const std::string& name,
                                 const std::string& messageId);

protected:
    static constexpr int64_t kNow = 1700000000;  // seconds since 1970
    static constexpr int kNowMinute = static_cast<int>(kNow / 60);

    void SetUp() override;
    void TearDown() override;

    // Builds and runs the scene with that tag (1 home, 2 puzzle) on a frame of that size.
    void open(int sceneTag = 2, int frameWidth = 720, int frameHeight = 1280);
    // The screen of a frame of that size, as the launch picks it.
    void useFrame(int frameWidth = 720, int frameHeight = 1280);
    // Runs a scene built by the game; `menu` becomes the overlay it carries.
    void run(engine::Scene* next);
    void advance(float seconds);
    void tap(const engine::Vec2& world);
    void drag(const engine::Vec2& from, const engine::Vec2& to);
    void backKey();
    void logIn();

    // Taps the centre of a node / of the topmost visible label with that text.
    void tapNode(const engine::Node* node);
    void tapText(const std::string& text);
    static engine::Vec2 centreOf(const engine::Node* node);
    // Visible labels under the node, in draw order.
    static std::vector<engine::Label*> labels(const engine::Node* root);
    std::vector<std::string> contentTexts() const;
    bool showsText(const std::string& text) const;
    // Visible nodes of the content layer (or, with a name, of that name) with the tag.
    std::vector<engine::Node*> buttons(SocialAction action) const;
    engine::Node* button(SocialAction action, const std::string& name) const;
    // The first visible sprite of the overlay showing that sheet frame ("tab1.png").
    engine::Node* frame(const std::string& name) const;
    void openMessagesTab() { tapNode(frame("tab1.png")); advance(0.25f); }
    void openFriendsTab() { tapNode(frame("tab2.png")); advance(0.25f); }
    // Rows of the messages tab: the row layers on the content layer.
    std::vector<engine::Node*> messageRows() const;

    // The social store's files and keys.
    void writeList(const std::string& file, const std::string& key, const engine::ValueVector& items);
    void writeMessages(const engine::ValueVector& messages) { writeList("messages.plist", "messages", messages); }
    void writeScores(const engine::ValueVector& scores) { writeList("scores.plist", "scores", scores); }
    void writeFriends(const engine::ValueVector& friends) { writeList("friends.plist", "friends", friends); }
    // The daily reward's notice as the only message, its reward due ten seconds ago.
    void writeDueDailyRewardNotice();
    engine::ValueVector storedMessages() const;

    // How often the recording host was called with that method.
    static size_t callCount(const std::string& method);

    // Renders the running scene into a PNG picture of frame size.
    void screenshot(const std::string& path) const;

    engine::Scene* scene = nullptr;
    SocialMenu* menu = nullptr;
    std::vector<std::string> openedUrls;
    int _frameWidth = 720;
    int _frameHeight = 1280;
};
