#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "social/Message.h"
#include "social/Score.h"
#include "socialmenu/FriendPuzzleScene.h"
#include "socialmenu/SocialAction.h"
#include "socialmenu/TabAvatars.h"

class TabFrame;

namespace engine {
class Layer;
class Node;
}  // namespace engine

// The messages tab of the social overlay: one row per stored message, each with one action
// (help, view, install, claim coins or the daily reward, send requested coins). It builds its rows
// into the overlay's content layer and keeps them with their avatars until the layer is cleared;
// each row keeps the message it shows, and a claim's flying crowns are kept until they land.
class MessagesTab {
public:
    explicit MessagesTab(TabFrame& frame);

    // Rebuilds the content layer with the tab ("No messages!" or the login button when empty).
    void load();
    // The tab's rows and avatars are gone (the content layer was cleared); a claim's crowns fly on.
    void clear();
    // Fills in the avatars whose picture has arrived.
    void showArrivedPictures() { _avatars.showArrivedPictures(); }

    // The first word of the name of the scores entry with that id ("A friend" when none),
    // shortened to 14 characters plus "..." when longer than 18.
    static std::string getUserNameFromFBId(const std::string& id, const std::vector<Score>& scores);
    // One row at height y of the content layer showing `message`; its button, tagged with `action`
    // and named `actionData`, acts on that message.
    engine::Layer* createRowForMessages(float y, const Message& message, const std::string& avatarId,
                                        const std::string& text, const std::string& caption, SocialAction action,
                                        const std::string& actionData);
    void showClaimAnimationAndDelete(int index, int coins, engine::Node* button);
    // Slides the row away and closes the gap; the message it showed is already deleted.
    void animateMessageAndRemove(int index);
    // Removes the stored message a row shows, without notification.
    void deleteMessage(const Message& message);

private:
    // A row of the tab and the stored message it shows.
    struct MessageRow {
        engine::RefPtr<engine::Node> row;
        engine::RefPtr<engine::Node> button;
        Message message;
    };

    void showNoMessages();
    void onMessageButton(engine::Node* button);
    void openFriendPuzzle(HELP_ACTION helpAction, const Message& message);
    void claim(engine::Node* button);
    // Deletes the row's message and slides the row away.
    void removeRowOf(engine::Node* button);
    int rowIndexOfButton(const engine::Node* button) const;
    int rowIndexOfRow(const engine::Node* row) const;
    void finishRowRemoval(const engine::RefPtr<engine::Node>& row);

    TabFrame& _frame;
    std::vector<MessageRow> _rows;
    TabAvatars _avatars;
    std::vector<engine::RefPtr<engine::Node>> _claimNodes;
};
