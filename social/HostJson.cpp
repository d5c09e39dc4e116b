/*
 * Turns the host's JSON texts into scores, invitable friends and an app card. The small member
 * readers tolerate missing or wrongly typed fields, so only an unusable document or id causes a
 * rejection. Both lists share eachWithId(), which handles parsing, ids and the length bound and
 * leaves the remaining fields to a lambda. Names and addresses pass through HostLimits on their
 * way into a record.
 */
#include "social/HostJson.h"

#include <climits>

#include <rapidjson/document.h>

#include "social/HostLimits.h"

namespace {

// Iteratively, so that deep nesting cannot exhaust the stack.
bool parse(const std::string& json, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    return !document.HasParseError();
}

// Null for a non-object as well as for a missing name, so callers can look into nested values
// without checking types first. The pointer belongs to the document and must not outlive it.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsString()) return std::nullopt;
    // The explicit length keeps text after an embedded NUL, which a plain C string would cut off.
    return std::string(value->GetString(), value->GetStringLength());
}

std::string textMember(const rapidjson::Value& object, const char* name) {
    return stringMember(object, name).value_or("");
}

// Scores beyond the 32-bit range are kept at its ends rather than wrapped.
int intMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsNumber()) return 0;
    if (value->IsInt()) return value->GetInt();
    double number = value->GetDouble();
    // The bounds are tested before the cast, since converting an out-of-range double to int is
    // undefined. So 3000000000 gives INT_MAX, while 12.9 is cut to 12.
    if (number >= INT_MAX) return INT_MAX;
    if (number <= INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

// Each element of a top-level array that has a string "id" within its bound, read by `read`,
// up to the bound of a list.
template <typename Record, typename Read>
std::optional<std::vector<Record>> eachWithId(const std::string& json, const char* what, Read read) {
    rapidjson::Document document;
    // Nothing means the text was no array; an empty array gives an empty list, so callers can tell
    // the two apart.
    if (!parse(json, document) || !document.IsArray()) return std::nullopt;
    std::vector<Record> records;
    size_t dropped = 0;
    for (const auto& element : document.GetArray()) {
        auto id = stringMember(element, "id");
        // Elements without a usable id are skipped silently: they take no room in the list and are
        // not counted as dropped.
        if (!id || !HostLimits::idFits(*id)) continue;
        // A full list doesn't end the loop, so the rest is still counted; three usable elements
        // past the bound are reported as 3.
        if (records.size() == HostLimits::kMaxEntries) {
            ++dropped;
            continue;
        }
        records.push_back(read(element, std::move(*id)));
    }
    if (dropped > 0) HostLimits::noteDropped(dropped, what);
    return records;
}

}  // namespace

std::optional<std::vector<Score>> HostJson::scores(const std::string& json) {
    return eachWithId<Score>(json, "scores", [](const rapidjson::Value& element, std::string id) {
        return Score{std::move(id), HostLimits::name(textMember(element, "name")), intMember(element, "score")};
    });
}

std::optional<std::vector<HostJson::Invitable>> HostJson::friends(const std::string& json) {
    return eachWithId<Invitable>(json, "friends", [](const rapidjson::Value& element, std::string id) {
        std::string url;
        if (const rapidjson::Value* picture = member(element, "picture")) {
            // The address sits at picture.data.url; if a level is missing or has another type, url
            // stays empty and the friend is still kept.
            if (const rapidjson::Value* data = member(*picture, "data")) url = textMember(*data, "url");
        }
        return Invitable{Friend{std::move(id), HostLimits::name(textMember(element, "name"))},
                         HostLimits::address(std::move(url))};
    });
}

std::optional<Message> HostJson::appCard(const std::string& json) {
    rapidjson::Document document;
    if (!parse(json, document)) return std::nullopt;
    // Also refuses a document that is no object, since stringMember() finds nothing in it. The
    // other fields are optional and read as empty text.
    auto id = stringMember(document, "id");
    if (!id || !HostLimits::idFits(*id)) return std::nullopt;
    Message card;
    card.kind = Message::Kind::AppCard;
    card.id = std::move(*id);
    card.text = HostLimits::name(textMember(document, "title"));
    card.iconUrl = HostLimits::address(textMember(document, "iconURL"));
    card.storeLink = HostLimits::address(textMember(document, "gplayLink"));
    card.otherStoreLink = HostLimits::address(textMember(document, "amazonLink"));
    return card;
}
