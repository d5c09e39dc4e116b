#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

// A friend who can be invited to play, as "friends.plist" keeps them: "fbId" and "name".
struct Friend {
    std::string id;    // "fbId"
    std::string name;  // "name"

    engine::Value toValue() const;
    // Nothing for an entry that is no dictionary; missing keys read as "".
    static std::optional<Friend> fromValue(const engine::Value& entry);

    bool operator==(const Friend& other) const { return id == other.id && name == other.name; }
};
