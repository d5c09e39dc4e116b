#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Value.h"
#include "social/StoredList.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// The social store: the player's account, friends with scores, invitable friends, avatar
// pictures and the message inbox with its cool-down timers. Everything of lasting value is
// in the settings store and in plist files of the writable folder; this object only adds the
// temporary message id and the daily-rewards-seen flag. Main thread only.
class SyncHelper {
public:
    // Event names posted by the social store (no user data).
    static constexpr const char* SCORE_LOADED = "SCORE_LOADED_NOTIFICATION";
    static constexpr const char* IMAGE_DOWNLOADED = "IMAGE_DOWNLOADED_NOTIFICATION";
    static constexpr const char* MESSAGES_UPDATED = "MESSAGES_UPDATED_NOTIFICATION";

    // Settings keys of the two outside addresses, with their defaults.
    static constexpr const char* GRAPH_ENDPOINT_KEY = "social-graph-endpoint";
    static constexpr const char* GRAPH_ENDPOINT_DEFAULT = "https://graph.facebook.com";
    static constexpr const char* STORAGE_ENDPOINT_KEY = "social-storage-endpoint";
    static constexpr const char* STORAGE_ENDPOINT_DEFAULT = "";

    // A redirect chain longer than this is dropped.
    static constexpr int MAX_REDIRECTS = 10;

    SyncHelper() = default;
    virtual ~SyncHelper();
    SyncHelper(const SyncHelper&) = delete;
    SyncHelper& operator=(const SyncHelper&) = delete;

    // Id of the "ask" message whose puzzle is being solved; " " means none, "" never set.
    virtual std::string getTempMsgId() { return tempMsgId_; }
    virtual void setTempMsgId(const std::string& id) { tempMsgId_ = id; }
    // Whether the home scene already opened the daily-reward dialog in this run.
    virtual bool getDailyRewardsSeen() { return dailyRewardsSeen_; }
    virtual void setDailyRewardsSeen(bool seen) { dailyRewardsSeen_ = seen; }

    // Account, friends and avatars.
    void handleSaveFBAccount(const std::string& id, const std::string& name);
    // A JSON array of {"id", "score", "name"}; rewrites "scores.plist", fetches missing avatars.
    void handleScoreDownloaded(const std::string& json);
    // A JSON array of {"id", "name", "picture": {"data": {"url"}}}; rewrites "friends.plist".
    void handleFriendsDownloaded(const std::string& json);
    // Fetches url in the background and saves the picture to path as JPEG; returns at once.
    void downloadAndSaveImage(const std::string& path, const std::string& url);
    // Completion of downloadAndSaveImage; `redirects` counts the hops already followed.
    void onImageDownloadCompleted(engine::HttpClient* client, const engine::HttpResponse& response,
                                  int redirects = 0);

    // The inbox ("messages.plist", newest first).
    void addNewMessageAndNotify(const engine::ValueMap& message, bool notify);
    void handleRecieveFBRequest(const std::string& requestId, const std::string& senderId,
                                const std::string& senderName, const std::string& data);
    void createMessageWithTWKFreeCoins(int coins);
    // A JSON object {"id", "title", "iconURL", "gplayLink", "amazonLink"}.
    void handleAppCardMessage(const std::string& json);
    void addDailyRewardClaimMessage();
    void deleteExpiredDailyRewardsMessages();
    void validateDailyRewards();
    bool isRewardClaimable();
    void deleteMessageWithId(const std::string& id);
    void deleteSolvedMessageWithPos(int pos);
    int getNoOfPendingMessages();
    // What the splash runs once per launch: the house gift on a first start, then the
    // daily-reward schedule and its inbox notice brought up to date.
    void prepareInboxAtStart();

    // Cool-downs of sending and requesting coins; ids is one id or several joined by ":".
    void handleRequestCompletedToAll(bool isSend, const std::string& ids);
    // Sets the key to the current minute count and flushes.
    void resetTimer(const std::string& key);
    // "timer_send_coins_to_<id>" and "timer_request_coins_to_<id>".
    static std::string sendCoinsKeyFor(const std::string& id);
    static std::string requestCoinsKeyFor(const std::string& id);
    // True when the action of a cool-down key may run now: never done, or done 1440 or more
    // minutes ago.
    static bool isCoolDownOver(const std::string& key);
    // Whole minutes since 1970.
    static int currentMinute();

    // The pieces between delimiters; empty inner pieces stay, a trailing delimiter adds none.
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static void _split(const std::string& text, char delimiter, std::vector<std::string>& pieces);

    // Downloads "send.text" from the storage endpoint into the "send-text" key.
    void syncText();
    void onTextDownloadCompleted(engine::HttpClient* client, const engine::HttpResponse& response);

    // The stored files, for the social overlay.
    static StoredList messagesFile() { return StoredList("messages.plist", "messages"); }
    static StoredList scoresFile() { return StoredList("scores.plist", "scores"); }
    static StoredList friendsFile() { return StoredList("friends.plist", "friends"); }

private:
    void fetchImage(const std::string& path, const std::string& url, int redirects);
    void sendWithSocialTimeouts(const std::string& url, const std::string& tag,
                                std::function<void(engine::HttpClient*, const engine::HttpResponse&)> done);
    // Removes the first message that matches; rewrites and notifies only when one did.
    void deleteFirstMessage(const std::function<bool(const engine::ValueMap&)>& matches);

    std::string tempMsgId_;
    bool dailyRewardsSeen_ = false;
};

// The one social store, created on first use.
SyncHelper* sharedSyncHelper();
