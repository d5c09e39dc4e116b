#pragma once

// What the host reports about the social network. The native methods of the host helper
// class call these on the main thread with UTF-8 texts that live for the call only.

void handleSaveFBAccount(const char* id, const char* name);
void handleScoreDownloaded(const char* json);
void handleFriendsDownloaded(const char* json);
void handleRecieveFBRequest(const char* requestId, const char* senderId, const char* senderName, const char* data);
void handleRequestCompletedToAll(bool isSend, const char* ids);
void handleAppCardMessage(const char* json);
void handleSolveFinished();
void handleOpenFriendsWindow();
void handleOpenMessagesWindow();
// Reached by no native method: the daily-reward notice of the inbox.
void handleAddDailyRewardMessage();
