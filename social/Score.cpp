/*
 * Converts a friend's score entry to and from its stored dictionary and supplies the house's own
 * entry, which shares its id and name with the house gift in Message.
 */
#include "social/Score.h"

#include "social/Message.h"
#include "social/RecordField.h"

Score Score::house() { return Score{Message::kHouseId, Message::kHouseName, 1}; }

engine::Value Score::toValue() const {
    return engine::Value(engine::ValueMap{
        {"fbId", engine::Value(id)}, {"name", engine::Value(name)}, {"score", engine::Value(score)}});
}

std::optional<Score> Score::fromValue(const engine::Value& entry) {
    if (entry.getType() != engine::Value::Type::Map) return std::nullopt;
    const engine::ValueMap& map = entry.asValueMap();
    // The values are matched to the fields by position, so their order must follow the
    // declaration: id, name, score.
    return Score{recordField(map, "fbId").asString(), recordField(map, "name").asString(),
                 recordField(map, "score").asInt()};
}
