/*
 * Makes the game's values fit for JSON: a non-finite number becomes null, and text goes to UTF-16
 * and back to replace malformed bytes.
 */
#include "desktop/JsonValues.h"

#include <cmath>

#include "engine/base/Utf16.h"

namespace jsonvalues {

rapidjson::Value number(double value) {
    return std::isfinite(value) ? rapidjson::Value(value) : rapidjson::Value(rapidjson::kNullType);
}

rapidjson::Value text(const std::string& s, rapidjson::Document::AllocatorType& allocator) {
    const std::string valid = engine::utf16ToUtf8(engine::utf8ToUtf16(s));
    // Passing the allocator copies the characters, so the value outlives `valid`.
    return rapidjson::Value(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()), allocator);
}

}  // namespace jsonvalues
