/*
 * Converts a friend to and from a stored map; both directions must use the same two keys, or saved
 * entries would read back empty.
 */
#include "social/Friend.h"

#include "social/RecordField.h"

engine::Value Friend::toValue() const {
    return engine::Value(engine::ValueMap{{"fbId", engine::Value(id)}, {"name", engine::Value(name)}});
}

std::optional<Friend> Friend::fromValue(const engine::Value& entry) {
    if (entry.getType() != engine::Value::Type::Map) return std::nullopt;
    const engine::ValueMap& map = entry.asValueMap();
    return Friend{recordField(map, "fbId").asString(), recordField(map, "name").asString()};
}
