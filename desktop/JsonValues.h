#pragma once

#include <rapidjson/document.h>

#include <string>

// JSON values that the writer can always put out, so a dump stays valid JSON whatever the game
// holds: JSON has no NaN or infinity, and its text must be UTF-8.
namespace jsonvalues {

// The number, or null when it is not finite.
rapidjson::Value number(double value);
// The text with each malformed UTF-8 byte read as U+FFFD (the writer escapes control characters).
rapidjson::Value text(const std::string& s, rapidjson::Document::AllocatorType& allocator);

}  // namespace jsonvalues
