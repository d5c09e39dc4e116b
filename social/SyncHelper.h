#pragma once

#include <map>
#include <string>
#include <vector>

#include "social/AvatarFetcher.h"
#include "social/CoolDowns.h"
#include "social/Friend.h"
#include "social/Inbox.h"
#include "social/Message.h"
#include "social/RecordFile.h"
#include "social/Score.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// The social store: the player's account, friends with scores, invitable friends, avatar
// pictures and the message inbox with its cool-down timers. It is the front of the pieces
// that do the work (HostJson reads the host's texts, Inbox, the two record files, CoolDowns,
// AvatarFetcher) and says what changed with the social events. Everything of lasting value is
// in the settings store and in the files of the writable folder, each file with one owner
// here that keeps its list in memory. Main thread only.
class SyncHelper {
public:
    // Event names posted by the social store (no user data).

    // Settings keys of the two outside addresses, with their defaults.
    static constexpr const char* GRAPH_ENDPOINT_KEY = "social-graph-endpoint";
    static constexpr const char* GRAPH_ENDPOINT_DEFAULT = "https://graph.facebook.com";
    static constexpr const char* STORAGE_ENDPOINT_KEY = "social-storage-endpoint";
    static constexpr const char* STORAGE_ENDPOINT_DEFAULT = "";
    // Settings key set once the house gift of a first start was given.
    static constexpr const char* HOUSE_GIFT_GIVEN_KEY = "house-gift-given";

    // A redirect chain longer than this is dropped.
    static constexpr int MAX_REDIRECTS = AvatarFetcher::kMaxRedirects;

    SyncHelper();
    virtual ~SyncHelper();
    SyncHelper(const SyncHelper&) = delete;
    SyncHelper& operator=(const SyncHelper&) = delete;

    // Id of the "ask" message whose puzzle is being solved; " " means none, "" never set.
    virtual std::string getTempMsgId() { return _tempMsgId; }
    virtual void setTempMsgId(const std::string& id) { _tempMsgId = id; }
    // Whether the home scene already opened the daily-reward dialog in this run.
    virtual bool getDailyRewardsSeen() { return _dailyRewardsSeen; }
    virtual void setDailyRewardsSeen(bool seen) { _dailyRewardsSeen = seen; }

    // The stored lists, each the one owner of its file.
    Inbox& inbox() { return _inbox; }
    RecordFile<Score>& scores() { return _scores; }
    RecordFile<Friend>& friends() { return _friends; }

    // Account, friends and avatars. Another account than the one saved before starts with
    // none of that one's friends, scores, friends' messages or cool-downs.
    void handleSaveFBAccount(const std::string& id, const std::string& name);
    // A JSON array of {"id", "score", "name"}; rewrites "scores.plist". A list with no
    // element that can be stored keeps the stored one.
    void handleScoreDownloaded(const std::string& json);
    // A JSON array of {"id", "name", "picture": {"data": {"url"}}}; rewrites "friends.plist"
    // and keeps the pictures' addresses for this run.
    void handleFriendsDownloaded(const std::string& json);
    // Fetches the avatar of the person `id` unless one that can be shown is stored: only the
    // rows a tab shows ask, so a list of hundreds fetches a handful. An invitable friend's
    // comes from the address their list gave (none without one), anyone else's from the graph.
    void fetchAvatarOf(const std::string& id);
    // Fetches url in the background and saves the picture to path as JPEG; returns at once.
    void downloadAndSaveImage(const std::string& path, const std::string& url);
    // Completion of downloadAndSaveImage; `redirects` counts the hops already followed.
    void onImageDownloadCompleted(engine::HttpClient* client, const engine::HttpResponse& response,
                                  int redirects = 0);

    // The inbox ("messages.plist", newest first).
    void addNewMessageAndNotify(const Message& message, bool notify);
    // A request of no known kind is not stored.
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
    // What the splash runs once per launch: claims a kill interrupted finished, the house gift
    // once per install, then the daily-reward schedule and its inbox notice brought up to date.
    void prepareInboxAtStart();

    // A gift's claim spans two files: its coins and its record ("claimed_gift_<messageId>")
    // are one commit of the settings, then the message leaves the inbox. A recorded gift is
    // never paid again; the record is dropped once the inbox without it is on the disk, and a
    // start finds any recorded message still in the inbox and removes it.
    static std::string claimedGiftKeyFor(const std::string& messageId) { return "claimed_gift_" + messageId; }
    bool isGiftClaimed(const Message& gift);
    // Records the claim in the settings (written by the claim's commit).
    void recordGiftClaim(const Message& gift);
    // Takes the claimed gift out of the inbox and drops its record once that is written.
    void removeClaimedGift(const Message& gift);
    void finishInterruptedClaims();

    // Cool-downs of sending and requesting coins; ids is one id or several joined by ":".
    // The keys of one confirmation are flushed together.
    void handleRequestCompletedToAll(bool isSend, const std::string& ids);
    // Sets the key to the current minute count and flushes.
    void resetTimer(const std::string& key);
    static std::string sendCoinsKeyFor(const std::string& id) { return CoolDowns::sendKeyFor(id); }
    static std::string requestCoinsKeyFor(const std::string& id) { return CoolDowns::requestKeyFor(id); }
    // See CoolDowns::isOver.
    static bool isCoolDownOver(const std::string& key) { return CoolDowns::isOver(key); }
    // Whole minutes since 1970.
    static int currentMinute() { return CoolDowns::currentMinute(); }

    // The pieces between delimiters; empty inner pieces stay, a trailing delimiter adds none.
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static void _split(const std::string& text, char delimiter, std::vector<std::string>& pieces);

    // Downloads "send.text" from the storage endpoint into the "send-text" key.
    void syncText();
    void onTextDownloadCompleted(engine::HttpClient* client, const engine::HttpResponse& response);

private:
    void forgetAccount();
    // Removes the first message that matches; notifies only when one did.
    void deleteFirstMessage(const std::function<bool(const Message&)>& matches);

    Inbox _inbox;
    RecordFile<Score> _scores;
    RecordFile<Friend> _friends;
    AvatarFetcher _avatars;
    std::map<std::string, std::string> _pictureUrls;  // of the invitable friends, by id
    std::string _tempMsgId;
    bool _dailyRewardsSeen = false;
};

// The one social store, created on first use.
SyncHelper* sharedSyncHelper();
