#pragma once

#include <optional>
#include <string>
#include <vector>

#include "social/Friend.h"
#include "social/Message.h"
#include "social/Score.h"

// The JSON texts the host passes to the social layer, read into records. A text that is not
// JSON, or whose top is not of the expected shape, gives nothing (the caller shows the error
// box). Elements that cannot be stored, having no string "id" or one past HostLimits, are left
// out; names are cut, overlong addresses dropped and lists end at HostLimits' bounds.
class HostJson {
public:
    // An invitable friend and the address of their picture ("" when the element has none).
    struct Invitable {
        Friend person;
        std::string pictureUrl;
    };

    // An array of {"id", "score", "name"}; other members are ignored.
    static std::optional<std::vector<Score>> scores(const std::string& json);
    // An array of {"id", "name", "picture": {"data": {"url"}}}.
    static std::optional<std::vector<Invitable>> friends(const std::string& json);
    // One object {"id", "title", "iconURL", "gplayLink", "amazonLink"}; nothing without an id.
    static std::optional<Message> appCard(const std::string& json);
};
