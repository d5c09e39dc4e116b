/*
 * Parses a text into a RapidJSON document and answers lookups from that tree. Lookups by entry
 * pass through entryAt, which turns a bad index or a non-object entry into null, and the picture
 * lookups continue through imagesOf, so each accessor needs only a null test before it reads.
 * Nothing is found until a parse has succeeded.
 */
#include "catalogue/LevelFile.h"

bool LevelFile::parse(const std::string& text) {
    // Iterative, so that deeply nested input cannot exhaust the stack.
    _document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // A syntax error and a root such as {} both end in clear, so a failed parse leaves no entry of
    // the earlier file readable.
    if (_document.HasParseError() || !_document.IsArray()) {
        clear();
        return false;
    }
    return true;
}

void LevelFile::clear() {
    _document.SetArray();
}

int LevelFile::entryCount() const {
    // A document that was never parsed holds null, and Size may be called only on an array.
    return _document.IsArray() ? static_cast<int>(_document.Size()) : 0;
}

const rapidjson::Value* LevelFile::entryAt(int entry) const {
    if (entry < 0 || entry >= entryCount()) return nullptr;
    const rapidjson::Value& value = _document[static_cast<rapidjson::SizeType>(entry)];
    return value.IsObject() ? &value : nullptr;
}

std::string LevelFile::stringField(int entry, const char* field) const {
    const rapidjson::Value* value = entryAt(entry);
    if (!value) return {};
    auto member = value->FindMember(field);
    if (member == value->MemberEnd() || !member->value.IsString()) return {};
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

bool LevelFile::isOrdered(int entry) const {
    const rapidjson::Value* value = entryAt(entry);
    if (!value) return true;
    auto member = value->FindMember("is_ordered");
    if (member == value->MemberEnd()) return true;
    // JSON false means unordered, just as 0 does below, while a string such as "0" fails the
    // number test and counts as ordered.
    if (member->value.IsBool()) return member->value.GetBool();
    if (!member->value.IsNumber()) return true;
    return member->value.GetDouble() != 0;
}

const rapidjson::Value* LevelFile::imagesOf(int entry) const {
    const rapidjson::Value* value = entryAt(entry);
    if (!value) return nullptr;
    auto member = value->FindMember("images");
    if (member == value->MemberEnd() || !member->value.IsArray()) return nullptr;
    return &member->value;
}

int LevelFile::imageCount(int entry) const {
    const rapidjson::Value* images = imagesOf(entry);
    return images ? static_cast<int>(images->Size()) : 0;
}

std::vector<int> LevelFile::excludedDecoys(int entry) const {
    std::vector<int> numbers;
    const rapidjson::Value* value = entryAt(entry);
    if (!value) return numbers;
    auto member = value->FindMember("excluded_decoys");
    if (member == value->MemberEnd() || !member->value.IsArray()) return numbers;
    for (const rapidjson::Value& number : member->value.GetArray()) {
        // IsInt also rejects 3.0, which RapidJSON stores as a double.
        if (number.IsInt()) numbers.push_back(number.GetInt());
    }
    return numbers;
}

const char* LevelFile::image(int entry, int i) const {
    const rapidjson::Value* images = imagesOf(entry);
    if (!images || i < 0 || i >= static_cast<int>(images->Size())) return "";
    const rapidjson::Value& name = (*images)[static_cast<rapidjson::SizeType>(i)];
    return name.IsString() ? name.GetString() : "";
}
