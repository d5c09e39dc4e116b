#include "host/SocialCallbacks.h"

// The social layer fills these in; until then the host's social deliveries are dropped.

void handleSaveFBAccount(const char*, const char*) {}
void handleScoreDownloaded(const char*) {}
void handleFriendsDownloaded(const char*) {}
void handleRecieveFBRequest(const char*, const char*, const char*, const char*) {}
void handleRequestCompletedToAll(bool, const char*) {}
void handleAppCardMessage(const char*) {}
void handleSolveFinished() {}
void handleOpenFriendsWindow() {}
void handleOpenMessagesWindow() {}
void handleAddDailyRewardMessage() {}
