/*
 * Takes what the host and the network deliver, checks it, stores it and tells the screens through
 * game events. Host texts pass through HostJson or HostLimits before they reach the score, friend
 * and message files; pictures are handed to _avatars, and timers to CoolDowns. Events are posted
 * after the change they announce, so a listener reads the new state. At start, prepareInboxAtStart
 * settles unfinished gift claims before it adds anything to the inbox.
 */
#include "social/SyncHelper.h"

#include "profile/DailyRewardSchedule.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MessageBox.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredFiles.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "social/AvatarFiles.h"
#include "social/HostJson.h"
#include "social/HostLimits.h"
#include "social/SocialRequest.h"

namespace {

SyncHelper* instance = nullptr;

const size_t kFriendsForAchievement = 5;
const int kHouseGiftCoins = 5;

engine::Settings& settings() { return *engine::Settings::getInstance(); }

void showMalformedJson() { engine::MessageBox::show("Unknown friends", "Error!"); }

// An id in the path of the picture URL: anything but unreserved characters is escaped, so an
// id cannot change which resource is asked for.
std::string urlPathSegment(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would make c >> 4 a negative index. For example,
    // '/' is 0x2F and becomes "%2F", and the byte 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0f];
        }
    }
    return out;
}

}  // namespace

SyncHelper* sharedSyncHelper() {
    if (!instance) instance = new SyncHelper();
    return instance;
}

// The picture event is posted by the callback given to _avatars, so the download methods below
// post nothing themselves.
SyncHelper::SyncHelper()
    : _scores("scores.plist", "scores"), _friends("friends.plist", "friends"), _avatars([] { GameEvents::post(GameEvents::IMAGE_DOWNLOADED); }) {}

SyncHelper::~SyncHelper() {
    // Only the shared helper clears the pointer; after that, the next sharedSyncHelper() call
    // creates a new one.
    if (instance == this) instance = nullptr;
}

void SyncHelper::handleSaveFBAccount(const std::string& id, const std::string& name) {
    if (!HostLimits::idFits(id)) return;
    engine::Settings::Transaction change;
    const std::string previous = settings().getString("fbId", "");
    // Compared before the new id is stored, since the old one is gone afterwards. A first sign-in,
    // with no previous id, keeps what the install has gathered, and so does signing in again with
    // the same id.
    if (!previous.empty() && previous != id) forgetAccount();
    settings().setString("fbId", id);
    settings().setString("fbName", HostLimits::name(name));
    settings().flush();
}

void SyncHelper::forgetAccount() {
    // The house's own entries are the install's, not the account's.
    std::vector<Score> house;
    for (const Score& score : _scores.records())
        if (score.id == Message::kHouseId) house.push_back(score);
    // An empty list is not replaced, because replace() would create the file, and other methods
    // here treat an existing score file as a sign that scores have arrived.
    if (!_scores.records().empty()) _scores.replace(std::move(house));
    if (!_friends.records().empty()) _friends.replace({});
    // A message without a sender id comes from no friend of the old account, so it stays, as do
    // the house's.
    const bool removed = _inbox.removeAll([](const Message& message) {
        return !message.senderId.empty() && message.senderId != Message::kHouseId;
    });
    // The keys are gathered first and removed in a second loop, so the settings are not changed
    // while they are being walked.
    std::vector<std::string> timers;
    for (const auto& [key, value] : settings().getAll())
        if (CoolDowns::isTimerKey(key)) timers.push_back(key);
    for (const std::string& key : timers) settings().removeKey(key);
    _tempMsgId = " ";
    GameEvents::post(GameEvents::SCORE_LOADED);
    if (removed) GameEvents::post(GameEvents::MESSAGES_UPDATED);
}

void SyncHelper::handleScoreDownloaded(const std::string& json) {
    auto scores = HostJson::scores(json);
    if (!scores) {
        showMalformedJson();
        return;
    }
    AvatarFiles::ensureFolder();
    // Nothing to keep (an empty list, or no element with a usable id): the stored list stays.
    if (scores->empty()) return;
    // The list also holds the player, so five friends make six entries: 6 > 5 completes the
    // achievement, while 5 entries mean only four friends.
    if (scores->size() > kFriendsForAchievement) PCCompleteAchievement("I_Have_5_Friends");

    _scores.replace(std::move(*scores));
    GameEvents::post(GameEvents::SCORE_LOADED);
}

void SyncHelper::handleFriendsDownloaded(const std::string& json) {
    auto invitable = HostJson::friends(json);
    if (!invitable) {
        showMalformedJson();
        return;
    }
    AvatarFiles::ensureFolder();
    if (invitable->empty()) return;

    std::vector<Friend> friends;
    friends.reserve(invitable->size());
    // The addresses always match the latest delivery. If an id occurs twice, its last address
    // wins, although both entries go into the friends list.
    _pictureUrls.clear();
    for (HostJson::Invitable& each : *invitable) {
        // The id is read as the key here, so this must come before the person is moved out on the
        // next line.
        _pictureUrls[each.person.id] = std::move(each.pictureUrl);
        friends.push_back(std::move(each.person));
    }
    _friends.replace(std::move(friends));
}

void SyncHelper::fetchAvatarOf(const std::string& id) {
    if (id == Message::kHouseId || AvatarFiles::keepIfUsable(id)) return;
    std::string url;
    // A known friend with an empty address ends at the check below without a request; only an id
    // missing from the map gets an address built from the graph endpoint.
    if (auto invitable = _pictureUrls.find(id); invitable != _pictureUrls.end()) {
        url = invitable->second;
    } else {
        url = settings().getString(GRAPH_ENDPOINT_KEY, GRAPH_ENDPOINT_DEFAULT) + "/" + urlPathSegment(id) +
              "/picture?width=100&height=100";
    }
    if (url.empty()) return;
    AvatarFiles::ensureFolder();
    downloadAndSaveImage(AvatarFiles::pathFor(id), url);
}

void SyncHelper::downloadAndSaveImage(const std::string& path, const std::string& url) { _avatars.fetch(path, url); }

void SyncHelper::onImageDownloadCompleted(engine::HttpClient*, const engine::HttpResponse& response,
                                          int redirects) {
    _avatars.onAnswer(response, redirects);
}

void SyncHelper::addNewMessageAndNotify(const Message& message, bool notify) {
    // A full inbox refuses the newcomer rather than pushing out an older message: with 5000
    // stored, the next one is dropped and no event is posted.
    if (_inbox.count() >= static_cast<int>(HostLimits::kMaxEntries)) {
        HostLimits::noteDropped(1, "messages");
        return;
    }
    if (!_inbox.exists()) AvatarFiles::ensureFolder();
    if (_inbox.add(message) && notify) GameEvents::post(GameEvents::MESSAGES_UPDATED);
}

void SyncHelper::handleRecieveFBRequest(const std::string& requestId, const std::string& senderId,
                                        const std::string& senderName, const std::string& data) {
    // The player's own requests are ignored. While no account is stored, the setting reads as "",
    // so a request with an empty sender id is ignored too.
    if (senderId == settings().getString("fbId", "")) return;
    if (!HostLimits::idFits(requestId) || !HostLimits::idFits(senderId)) return;
    // A request of no known kind could never be shown or acted on: it would only take a place.
    auto message = Message::fromRequest(requestId, senderId, HostLimits::name(senderName), data);
    if (message) addNewMessageAndNotify(*message, true);
}

void SyncHelper::createMessageWithTWKFreeCoins(int coins) {
    // Added without notice, so that the single event below comes after both the gift and the
    // house's score entry are in place.
    addNewMessageAndNotify(Message::houseGift(coins), false);
    if (!_scores.exists()) _scores.replace({Score::house()});
    GameEvents::post(GameEvents::MESSAGES_UPDATED);
}

void SyncHelper::handleAppCardMessage(const std::string& json) {
    auto card = HostJson::appCard(json);
    if (!card) {
        showMalformedJson();
        return;
    }
    // The card's picture is filed under the card's own id, in the same place as the friends'
    // pictures. A usable file already there saves the download.
    if (!card->iconUrl.empty() && !AvatarFiles::keepIfUsable(card->id)) {
        AvatarFiles::ensureFolder();
        downloadAndSaveImage(AvatarFiles::pathFor(card->id), card->iconUrl);
    }
    addNewMessageAndNotify(*card, true);
}

void SyncHelper::addDailyRewardClaimMessage() { addNewMessageAndNotify(Message::dailyRewardNotice(), true); }

void SyncHelper::deleteExpiredDailyRewardsMessages() {
    deleteFirstMessage([](const Message& message) { return message.kind == Message::Kind::ClaimReward; });
}

// Keeps a schedule whose window is still open and otherwise starts a new one. With a scheduled
// time of 1000 and a window of W seconds, the schedule holds through 1000 + W - 1 and is restarted
// from 1000 + W on. A scheduled time of 0 means none is set and gets the first-window delay
// instead. The sum is taken in 64 bits, so a late scheduled time does not overflow it.
void SyncHelper::validateDailyRewards() {
    int32_t now = DailyRewardSchedule::now();
    int64_t scheduled = DailyRewardSchedule::scheduledTime();
    if (scheduled != 0 && now < scheduled + DailyRewardSchedule::WINDOW_SECONDS) return;
    int delay = scheduled == 0 ? DailyRewardSchedule::FIRST_WINDOW_DELAY_SECONDS
                               : DailyRewardSchedule::WINDOW_SECONDS;
    DailyRewardSchedule::restart(DailyRewardSchedule::fromNow(delay));
}

bool SyncHelper::isRewardClaimable() { return DailyRewardSchedule::isClaimable(); }

void SyncHelper::deleteMessageWithId(const std::string& id) {
    deleteFirstMessage([&id](const Message& message) { return message.id == id; });
}

void SyncHelper::deleteSolvedMessageWithPos(int pos) {
    deleteFirstMessage([pos](const Message& message) {
        return message.kind == Message::Kind::Solved && message.pos == pos;
    });
}

// Removes at most one message, even if several match, and posts the event only when one was
// removed.
void SyncHelper::deleteFirstMessage(const std::function<bool(const Message&)>& matches) {
    if (_inbox.removeFirst(matches)) GameEvents::post(GameEvents::MESSAGES_UPDATED);
}

int SyncHelper::getNoOfPendingMessages() { return _inbox.count(); }

bool SyncHelper::isGiftClaimed(const Message& gift) { return settings().getBool(claimedGiftKeyFor(gift.id), false); }

void SyncHelper::recordGiftClaim(const Message& gift) { settings().setBool(claimedGiftKeyFor(gift.id), true); }

void SyncHelper::removeClaimedGift(const Message& gift) {
    // No event: the messages tab takes the row away itself.
    _inbox.removeFirst([&gift](const Message& message) { return message.id == gift.id; });
    // Until the inbox is written without it, a kill would bring the message back: the record
    // keeps it from being paid again. Dropped in memory, it leaves the file with the next commit.
    if (engine::StoredFiles::isWritten(_inbox.path())) settings().removeKey(claimedGiftKeyFor(gift.id));
}

void SyncHelper::finishInterruptedClaims() {
    // The key for an empty id serves as the prefix of all claim keys, and what follows it is the
    // gift's id. This holds only while claimedGiftKeyFor puts the id last.
    const std::string prefix = claimedGiftKeyFor("");
    std::vector<std::string> claimed;
    for (const auto& [key, value] : settings().getAll())
        if (key.compare(0, prefix.size(), prefix) == 0) claimed.push_back(key.substr(prefix.size()));
    if (claimed.empty()) return;
    engine::Settings::Transaction finish;
    for (const std::string& id : claimed) {
        Message gift;
        gift.id = id;
        removeClaimedGift(gift);
    }
}

// The order matters. Gifts already claimed leave first, so they are not offered again. The reward
// schedule is then brought up to date before it is asked whether a reward is claimable, and the
// old notice is removed before a new one is added, so restarts do not pile up notices.
void SyncHelper::prepareInboxAtStart() {
    finishInterruptedClaims();
    if (!settings().getBool(HOUSE_GIFT_GIVEN_KEY, false)) {
        // An inbox without the marker is from a version that did not set it: the gift was
        // given then.
        if (!_inbox.exists()) createMessageWithTWKFreeCoins(kHouseGiftCoins);
        settings().setBool(HOUSE_GIFT_GIVEN_KEY, true);
        settings().flush();
    }
    validateDailyRewards();
    deleteExpiredDailyRewardsMessages();
    if (isRewardClaimable()) addDailyRewardClaimMessage();
}

void SyncHelper::resetTimer(const std::string& key) { CoolDowns::start({key}); }

void SyncHelper::handleRequestCompletedToAll(bool isSend, const std::string& ids) {
    std::vector<std::string> addressed;
    for (std::string& id : ids.find(':') != std::string::npos ? split(ids, ':') : std::vector<std::string>{ids})
        if (HostLimits::idFits(id)) addressed.push_back(std::move(id));
    HostLimits::keepFirst(addressed, "ids");
    std::vector<std::string> keys;
    keys.reserve(addressed.size() + 1);
    for (const std::string& id : addressed) keys.push_back(isSend ? CoolDowns::sendKeyFor(id) : CoolDowns::requestKeyFor(id));
    const char* allKey = isSend ? CoolDowns::kSendAllKey : CoolDowns::kRequestAllKey;
    // Starts a timer for each addressed friend and, where it applies, one for the "all" button.
    // Sending to "17:42" starts three timers: two friends and "all". Sending to "17" alone starts
    // "all" only when the score list has exactly two entries, the friend and the player; with
    // three, another friend can still be addressed.
    if (addressed.size() < 2) {
        // Without a score file the number of friends is unknown, so only the friend's own timer
        // starts, and no score event is posted.
        if (!_scores.exists()) {
            CoolDowns::start(keys);
            return;
        }
        // One friend addressed: when that is the player's only friend (the list also holds
        // the player), the "all" button has been used up as well.
        if (_scores.records().size() == addressed.size() + 1) keys.push_back(allKey);
    } else {
        keys.push_back(allKey);
    }
    CoolDowns::start(keys);
    GameEvents::post(GameEvents::SCORE_LOADED);
}

std::vector<std::string> SyncHelper::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    _split(text, delimiter, pieces);
    return pieces;
}

// Empty pieces between delimiters are kept, but a delimiter at the end adds none: "a::b" gives
// "a", "" and "b", while "a:" gives just "a". An empty text gives no pieces.
void SyncHelper::_split(const std::string& text, char delimiter, std::vector<std::string>& pieces) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void SyncHelper::syncText() {
    std::string endpoint = settings().getString(STORAGE_ENDPOINT_KEY, STORAGE_ENDPOINT_DEFAULT);
    if (endpoint.empty()) return;
    if (endpoint.back() != '/') endpoint += '/';
    sendSocialRequest(endpoint + "send.text", "send.text",
                      [](engine::HttpClient* client, const engine::HttpResponse& response) {
                          // The helper is looked up when the answer arrives instead of being
                          // captured, so an answer that outlives this object does not reach a
                          // deleted one.
                          sharedSyncHelper()->onTextDownloadCompleted(client, response);
                      });
}

void SyncHelper::onTextDownloadCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    // After a failure or any status other than 200, the text stored earlier stays in use.
    if (!response.succeeded || response.statusCode != 200) return;
    settings().setString("send-text", HostLimits::cut(response.body, HostLimits::kMaxTextBytes));
    settings().flush();
}
