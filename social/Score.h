#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

// A friend who plays, as "scores.plist" keeps them: "fbId", "name" and "score". The list
// the host delivers also holds the player's own entry.
struct Score {
    std::string id;    // "fbId"
    std::string name;  // "name"
    int score = 0;     // "score"

    // The house's entry, so that a first start has a friend to show.
    static Score house();

    engine::Value toValue() const;
    // Nothing for an entry that is no dictionary; missing keys read as "" or 0.
    static std::optional<Score> fromValue(const engine::Value& entry);

    bool operator==(const Score& other) const { return id == other.id && name == other.name && score == other.score; }
};
