/*
 * Routes the host's social reports into the game. Reports that carry data go straight to the
 * shared SyncHelper, while requests to open a window become GameEvents posts for whichever
 * listeners exist. A finished solve does both, using the message id that the SyncHelper holds.
 */
#include "callbacks/SocialCallbacks.h"

#include <string>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "profile/GameEvents.h"
#include "social/SyncHelper.h"

namespace {

// The help-request id that means "none".
const char* const kNoMessage = " ";
const int kSplashSceneTag = 0;

}  // namespace

void handleSaveFBAccount(const char* id, const char* name) { sharedSyncHelper()->handleSaveFBAccount(id, name); }

void handleScoreDownloaded(const char* json) { sharedSyncHelper()->handleScoreDownloaded(json); }

void handleFriendsDownloaded(const char* json) { sharedSyncHelper()->handleFriendsDownloaded(json); }

void handleRecieveFBRequest(const char* requestId, const char* senderId, const char* senderName, const char* data) {
    sharedSyncHelper()->handleRecieveFBRequest(requestId, senderId, senderName, data);
}

void handleRequestCompletedToAll(bool isSend, const char* ids) {
    sharedSyncHelper()->handleRequestCompletedToAll(isSend, ids);
}

void handleAppCardMessage(const char* json) { sharedSyncHelper()->handleAppCardMessage(json); }

// The id is copied first because the message is deleted by it and the stored one is then reset.
// The reset comes before the event, so a repeated report finds no id and returns without posting
// again.
void handleSolveFinished() {
    SyncHelper* social = sharedSyncHelper();
    const std::string id = social->getTempMsgId();
    if (id == kNoMessage) return;
    social->deleteMessageWithId(id);
    social->setTempMsgId(kNoMessage);
    GameEvents::post(GameEvents::SOLVED_FINISHED);
}

void handleOpenFriendsWindow() { GameEvents::post(GameEvents::SHOW_FRIENDS_WINDOW); }

// With no running scene, or one tagged 0, the request is stored as a setting instead of being
// posted.
void handleOpenMessagesWindow() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && running->getTag() != kSplashSceneTag) {
        GameEvents::post(GameEvents::SHOW_MESSAGES_WINDOW);
        return;
    }
    // No overlay can open yet: remember the wish for a later scene.
    engine::Settings::getInstance()->setBool("start-with-messages-window", true);
    // Flushed at once rather than left to a later write.
    engine::Settings::getInstance()->flush();
}

void handleAddDailyRewardMessage() { sharedSyncHelper()->addDailyRewardClaimMessage(); }
