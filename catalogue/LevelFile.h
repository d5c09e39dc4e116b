#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

// One parsed level file: a JSON array of puzzle entries. Every accessor tolerates what a broken
// or hand-edited file may hold (a missing entry, a field of the wrong type) and answers with the
// empty value instead, so a lookup never crashes.
class LevelFile {
public:
    // Replaces the content with the parsed text; false (and no entries) when it does not parse
    // or its root is not an array.
    bool parse(const std::string& text);
    void clear();

    int entryCount() const;
    // The entry's string field, or "" when the entry or the field is missing or not a string.
    std::string stringField(int entry, const char* field) const;
    // The "is_ordered" rule: absent or not a number means ordered, else non-zero means ordered.
    bool isOrdered(int entry) const;
    int imageCount(int entry) const;
    // The i-th picture name, owned by this file and valid until the next parse or clear;
    // "" when out of range.
    const char* image(int entry, int i) const;
    // The optional "excluded_decoys": emoji indices whose keywords say this puzzle's words or
    // pictures, so the keypad never offers them. Empty when absent or not an array; elements
    // that are not integers are skipped.
    std::vector<int> excludedDecoys(int entry) const;

private:
    const rapidjson::Value* entryAt(int entry) const;
    const rapidjson::Value* imagesOf(int entry) const;

    rapidjson::Document _document;
};
