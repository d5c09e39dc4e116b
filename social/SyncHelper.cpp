#include "social/SyncHelper.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include <rapidjson/document.h>

#include "dialogs/DailyRewardSchedule.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/MessageBox.h"
#include "engine/Settings.h"
#include "host/HostCalls.h"
#include "social/AvatarFiles.h"

namespace {

SyncHelper* instance = nullptr;

const char* const kHouseId = "twk";
const char* const kHouseName = "Tallowick";
const char* const kDailyRewardType = "claim_reward";
const int kConnectTimeoutSeconds = 300;
const int kReadTimeoutSeconds = 600;
const int kFriendGiftCoins = 5;
const size_t kFriendsForAchievement = 5;

engine::Settings& settings() { return *engine::Settings::getInstance(); }

void post(const char* eventName) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

std::string textAt(const engine::ValueMap& message, const char* key) {
    auto it = message.find(key);
    return it == message.end() ? std::string() : it->second.asString();
}

bool hasInteger(const engine::ValueMap& message, const char* key, int value) {
    auto it = message.find(key);
    return it != message.end() && it->second.getType() == engine::Value::Type::Integer && it->second.asInt() == value;
}

void showMalformedJson() { engine::MessageBox::show("Unknown friends", "Error!"); }

// Parses a list the host sent (iteratively, so deep nesting cannot exhaust the stack); a text
// that is no JSON array gets the error box and false.
bool parseHostList(const std::string& json, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (!document.HasParseError() && document.IsArray()) return true;
    showMalformedJson();
    return false;
}

std::string stringMember(const rapidjson::Value& object, const char* name) {
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return {};
    return {member->value.GetString(), member->value.GetStringLength()};
}

bool hasStringMember(const rapidjson::Value& object, const char* name) {
    auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString();
}

// Scores beyond the 32-bit range are kept at its ends rather than wrapped.
int intMember(const rapidjson::Value& object, const char* name) {
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsNumber()) return 0;
    if (member->value.IsInt()) return member->value.GetInt();
    double value = member->value.GetDouble();
    if (value >= INT_MAX) return INT_MAX;
    if (value <= INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// An id in the path of the picture URL: anything but unreserved characters is escaped, so an
// id cannot change which resource is asked for.
std::string urlPathSegment(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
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

// The value of the first "Location:" header line, blanks around it removed. Only a line
// that starts with the name counts, so "Content-Location:" is not taken for it.
std::optional<std::string> locationHeader(const std::string& headers) {
    static const std::string name = "Location:";
    size_t at = headers.find(name);
    while (at != std::string::npos && at != 0 && headers[at - 1] != '\n') at = headers.find(name, at + 1);
    if (at == std::string::npos) return std::nullopt;
    size_t start = at + name.size();
    size_t end = headers.find('\n', start);
    std::string value = headers.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const char* blanks = " \t\r";
    size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos) return std::nullopt;
    size_t last = value.find_last_not_of(blanks);
    return value.substr(first, last - first + 1);
}

// The decimal number at the start of text (after optional blanks and sign); 0 without digits.
long leadingInteger(const std::string& text) {
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

// The position carried by "ask" / "solved" data: the number after the word's own length
// plus one separator. Nothing when the text is too short to hold one or the number is
// negative, as no puzzle has such a position.
std::optional<int> positionAfter(const std::string& data, size_t prefixLength) {
    if (data.size() < prefixLength) return std::nullopt;
    long position = leadingInteger(data.substr(prefixLength));
    if (position < 0) return std::nullopt;
    return static_cast<int>(position);
}

}  // namespace

SyncHelper* sharedSyncHelper() {
    if (!instance) instance = new SyncHelper();
    return instance;
}

SyncHelper::~SyncHelper() {
    if (instance == this) instance = nullptr;
}

void SyncHelper::handleSaveFBAccount(const std::string& id, const std::string& name) {
    settings().setString("fbId", id);
    settings().setString("fbName", name);
    settings().flush();
}

void SyncHelper::handleScoreDownloaded(const std::string& json) {
    rapidjson::Document document;
    if (!parseHostList(json, document)) return;
    AvatarFiles::ensureFolder();
    if (document.Empty()) return;
    if (document.Size() > kFriendsForAchievement) PCCompleteAchievement("I_Have_5_Friends");

    std::string graph = settings().getString(GRAPH_ENDPOINT_KEY, GRAPH_ENDPOINT_DEFAULT);
    engine::ValueVector scores;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject() || !hasStringMember(element, "id")) continue;
        std::string id = stringMember(element, "id");
        engine::ValueMap entry;
        entry["score"] = engine::Value(intMember(element, "score"));
        entry["name"] = engine::Value(stringMember(element, "name"));
        entry["fbId"] = engine::Value(id);
        scores.push_back(engine::Value(entry));
        if (!AvatarFiles::exists(id)) {
            downloadAndSaveImage(AvatarFiles::pathFor(id),
                                 graph + "/" + urlPathSegment(id) + "/picture?width=100&height=100");
        }
    }
    if (scoresFile().write(scores)) post(SCORE_LOADED);
}

void SyncHelper::handleFriendsDownloaded(const std::string& json) {
    rapidjson::Document document;
    if (!parseHostList(json, document)) return;
    AvatarFiles::ensureFolder();
    if (document.Empty()) return;

    engine::ValueVector friends;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject() || !hasStringMember(element, "id")) continue;
        std::string id = stringMember(element, "id");
        engine::ValueMap entry;
        entry["name"] = engine::Value(stringMember(element, "name"));
        entry["fbId"] = engine::Value(id);
        friends.push_back(engine::Value(entry));

        std::string url;
        auto picture = element.FindMember("picture");
        if (picture != element.MemberEnd() && picture->value.IsObject()) {
            auto data = picture->value.FindMember("data");
            if (data != picture->value.MemberEnd() && data->value.IsObject()) url = stringMember(data->value, "url");
        }
        if (!url.empty() && !AvatarFiles::exists(id)) downloadAndSaveImage(AvatarFiles::pathFor(id), url);
    }
    friendsFile().write(friends);
}

void SyncHelper::downloadAndSaveImage(const std::string& path, const std::string& url) {
    fetchImage(path, url, 0);
}

void SyncHelper::fetchImage(const std::string& path, const std::string& url, int redirects) {
    sendWithSocialTimeouts(url, path, [redirects](engine::HttpClient* client, const engine::HttpResponse& response) {
        sharedSyncHelper()->onImageDownloadCompleted(client, response, redirects);
    });
}

void SyncHelper::onImageDownloadCompleted(engine::HttpClient*, const engine::HttpResponse& response,
                                          int redirects) {
    if (!response.succeeded) return;
    if (response.statusCode == 302) {
        if (redirects >= MAX_REDIRECTS) return;
        auto location = locationHeader(response.headers);
        if (location) fetchImage(response.tag, *location, redirects + 1);
        return;
    }
    auto image = engine::Image::decode(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size());
    if (!image) return;
    AvatarFiles::ensureFolder();
    if (image->saveJpeg(response.tag)) post(IMAGE_DOWNLOADED);
}

void SyncHelper::sendWithSocialTimeouts(
    const std::string& url, const std::string& tag,
    std::function<void(engine::HttpClient*, const engine::HttpResponse&)> done) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectTimeoutSeconds);
    client->setTimeoutForRead(kReadTimeoutSeconds);
    client->send(engine::HttpRequest{url, tag, std::move(done)});
}

void SyncHelper::addNewMessageAndNotify(const engine::ValueMap& message, bool notify) {
    StoredList file = messagesFile();
    if (!file.exists()) AvatarFiles::ensureFolder();
    engine::ValueVector messages = file.read();
    messages.insert(messages.begin(), engine::Value(message));
    if (!file.write(messages)) return;
    if (notify) post(MESSAGES_UPDATED);
}

void SyncHelper::handleRecieveFBRequest(const std::string& requestId, const std::string& senderId,
                                        const std::string& senderName, const std::string& data) {
    if (senderId == settings().getString("fbId", "")) return;
    engine::ValueMap message;
    if (data == "free_coins") {
        message["type"] = engine::Value("free_coins");
        message["coins"] = engine::Value(kFriendGiftCoins);
    } else if (data == "request_coins") {
        message["type"] = engine::Value("request_coins");
    } else if (data.find("ask") != std::string::npos) {
        auto position = positionAfter(data, 4);
        if (!position) return;
        message["type"] = engine::Value("ask");
        message["pos"] = engine::Value(*position);
    } else if (data.find("solved") != std::string::npos) {
        auto position = positionAfter(data, 7);
        if (!position) return;
        message["type"] = engine::Value("solved");
        message["pos"] = engine::Value(*position);
    }
    message["name"] = engine::Value(senderName);
    message["fbId"] = engine::Value(senderId);
    message["messageId"] = engine::Value(requestId);
    addNewMessageAndNotify(message, true);
}

void SyncHelper::createMessageWithTWKFreeCoins(int coins) {
    engine::ValueMap gift;
    gift["type"] = engine::Value("free_coins");
    gift["name"] = engine::Value(kHouseName);
    gift["fbId"] = engine::Value(kHouseId);
    gift["coins"] = engine::Value(coins);
    gift["messageId"] = engine::Value("twk_free_coins");
    addNewMessageAndNotify(gift, false);

    StoredList scores = scoresFile();
    if (!scores.exists()) {
        engine::ValueMap house;
        house["score"] = engine::Value(1);
        house["name"] = engine::Value(kHouseName);
        house["fbId"] = engine::Value(kHouseId);
        scores.write({engine::Value(house)});
    }
    post(MESSAGES_UPDATED);
}

void SyncHelper::handleAppCardMessage(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject() || !hasStringMember(document, "id")) {
        showMalformedJson();
        return;
    }
    std::string id = stringMember(document, "id");
    std::string iconUrl = stringMember(document, "iconURL");
    if (!iconUrl.empty() && !AvatarFiles::exists(id)) {
        AvatarFiles::ensureFolder();
        downloadAndSaveImage(AvatarFiles::pathFor(id), iconUrl);
    }
    engine::ValueMap card;
    card["messageId"] = engine::Value(id);
    card["type"] = engine::Value("app_card");
    card["message"] = engine::Value(stringMember(document, "title"));
    card["iconURL"] = engine::Value(iconUrl);
    card["gplayLink"] = engine::Value(stringMember(document, "gplayLink"));
    card["amazonLink"] = engine::Value(stringMember(document, "amazonLink"));
    addNewMessageAndNotify(card, true);
}

void SyncHelper::addDailyRewardClaimMessage() {
    engine::ValueMap notice;
    notice["messageId"] = engine::Value(kDailyRewardType);
    notice["type"] = engine::Value(kDailyRewardType);
    notice["message"] = engine::Value("Your Daily Reward coins are now available!");
    addNewMessageAndNotify(notice, true);
}

void SyncHelper::deleteExpiredDailyRewardsMessages() {
    deleteFirstMessage([](const engine::ValueMap& message) {
        return textAt(message, "type") == kDailyRewardType;
    });
}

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
    deleteFirstMessage([&id](const engine::ValueMap& message) { return textAt(message, "messageId") == id; });
}

void SyncHelper::deleteSolvedMessageWithPos(int pos) {
    deleteFirstMessage([pos](const engine::ValueMap& message) {
        return textAt(message, "type") == "solved" && hasInteger(message, "pos", pos);
    });
}

void SyncHelper::deleteFirstMessage(const std::function<bool(const engine::ValueMap&)>& matches) {
    StoredList file = messagesFile();
    if (!file.exists()) return;
    engine::ValueVector messages = file.read();
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        if (it->getType() != engine::Value::Type::Map || !matches(it->asValueMap())) continue;
        messages.erase(it);
        if (file.write(messages)) post(MESSAGES_UPDATED);
        return;
    }
}

int SyncHelper::getNoOfPendingMessages() {
    StoredList file = messagesFile();
    if (!file.exists()) return 0;
    return static_cast<int>(file.read().size());
}

void SyncHelper::prepareInboxAtStart() {
    if (!messagesFile().exists()) createMessageWithTWKFreeCoins(5);
    validateDailyRewards();
    deleteExpiredDailyRewardsMessages();
    if (isRewardClaimable()) addDailyRewardClaimMessage();
}

std::string SyncHelper::sendCoinsKeyFor(const std::string& id) { return "timer_send_coins_to_" + id; }

std::string SyncHelper::requestCoinsKeyFor(const std::string& id) { return "timer_request_coins_to_" + id; }

int SyncHelper::currentMinute() { return static_cast<int>(engine::Clock::now() / 60); }

bool SyncHelper::isCoolDownOver(const std::string& key) {
    int stored = settings().getInt(key, 0);
    return stored == 0 || static_cast<int64_t>(currentMinute()) - stored > 1439;
}

void SyncHelper::resetTimer(const std::string& key) {
    settings().setInt(key, currentMinute());
    settings().flush();
}

void SyncHelper::handleRequestCompletedToAll(bool isSend, const std::string& ids) {
    auto perFriendKey = isSend ? &SyncHelper::sendCoinsKeyFor : &SyncHelper::requestCoinsKeyFor;
    const char* allKey = isSend ? "timer_send_coins_all" : "timer_request_coins_all";
    if (ids.find(':') != std::string::npos) {
        std::vector<std::string> pieces = split(ids, ':');
        for (const auto& id : pieces) resetTimer(perFriendKey(id));
        if (pieces.size() >= 2) {
            resetTimer(allKey);
            post(SCORE_LOADED);
            return;
        }
    } else {
        resetTimer(perFriendKey(ids));
    }
    // One friend addressed: when that is the player's only friend (the list also holds the
    // player), the "all" button has been used up as well.
    const size_t addressed = 1;
    StoredList scores = scoresFile();
    if (!scores.exists()) return;
    if (scores.read().size() == addressed + 1) resetTimer(allKey);
    post(SCORE_LOADED);
}

std::vector<std::string> SyncHelper::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    _split(text, delimiter, pieces);
    return pieces;
}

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
    sendWithSocialTimeouts(endpoint + "send.text", "send.text",
                           [](engine::HttpClient* client, const engine::HttpResponse& response) {
                               sharedSyncHelper()->onTextDownloadCompleted(client, response);
                           });
}

void SyncHelper::onTextDownloadCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    if (!response.succeeded || response.statusCode != 200) return;
    settings().setString("send-text", response.body);
    settings().flush();
}
