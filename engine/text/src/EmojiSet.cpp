/*
 * Maps emoji sequences to picture files and recognises the sequence that starts at a place in a
 * text. fromIndex() reads a JSON index and stores each picture under its sequence without
 * selectors and skin tones; find() reduces its argument the same way, so both sides agree. match()
 * first measures how far the sequence reaches, then looks for a picture, falling back to simpler
 * forms. One set can be shared by the whole process through a pointer guarded by a mutex.
 */
#include "engine/text/EmojiSet.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <mutex>
#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool isSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool isTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool isGenderSign(char32_t c) { return c == 0x2640 || c == 0x2642; }

// Gives the form that pictures are stored and looked up under: U+2764 U+FE0F and plain U+2764 both
// become U+2764.
std::u32string withoutPresentation(const std::u32string& sequence) {
    std::u32string out;
    for (char32_t c : sequence) {
        if (c != kEmojiSelector && c != kTextSelector && !isSkinTone(c)) out.push_back(c);
    }
    return out;
}

// The sequence with its "‍♀" / "‍♂" parts taken out.
std::u32string withoutGender(const std::u32string& sequence) {
    std::u32string out;
    for (size_t i = 0; i < sequence.size(); ++i) {
        // A joiner goes only together with the sign after it, so joiners between other parts stay.
        // U+1F3C3 U+200D U+2642 U+FE0F becomes U+1F3C3 U+FE0F, whose selector find() then ignores.
        if (sequence[i] == kJoiner && i + 1 < sequence.size() && isGenderSign(sequence[i + 1])) {
            ++i;
            continue;
        }
        out.push_back(sequence[i]);
    }
    return out;
}

// Reads hexadecimal words parted by spaces: "1F1E6 1F1E8" gives two code points. One malformed or
// too large word empties the whole result, and fromIndex() skips that entry.
std::u32string parseCodepoints(const std::string& text) {
    std::u32string out;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(word.c_str(), &end, 16);
        if (end == word.c_str() || *end != '\0' || value > 0x10FFFF) return {};
        out.push_back(static_cast<char32_t>(value));
    }
    return out;
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const EmojiSet>& sharedSet() {
    static std::shared_ptr<const EmojiSet> set;
    return set;
}

}  // namespace

std::shared_ptr<const EmojiSet> EmojiSet::fromIndex(const std::string& indexFile, const std::string& folder,
                                                    const std::string& extension) {
    const std::string json = FileUtils::getInstance()->getStringFromFile(indexFile);
    rapidjson::Document index;
    index.Parse(json.c_str(), json.size());
    if (index.HasParseError() || !index.IsObject()) return nullptr;
    auto set = std::shared_ptr<EmojiSet>(new EmojiSet());
    for (const auto& entry : index.GetObject()) {
        if (!entry.value.IsObject() || !entry.value.HasMember("codepoints") || !entry.value["codepoints"].IsString())
            continue;
        const std::u32string sequence = parseCodepoints(entry.value["codepoints"].GetString());
        if (sequence.empty()) continue;
        const std::string picture = folder + entry.name.GetString() + extension;
        set->_pictures.emplace(withoutPresentation(sequence), picture);
        set->_starts.insert(sequence[0]);
        // Tested on the sequence as listed, because the stored form has lost its selector. An
        // entry such as U+2764 U+FE0F tells that the character alone is text by default, which
        // match() respects.
        if (sequence.size() == 2 && sequence[1] == kEmojiSelector) set->_textByDefault.insert(sequence[0]);
    }
    return set;
}

void EmojiSet::setShared(std::shared_ptr<const EmojiSet> set) {
    // The lock covers the pointer alone. Whoever already holds the previous set keeps it alive and
    // can go on using it.
    std::lock_guard<std::mutex> lock(sharedMutex());
    sharedSet() = std::move(set);
}

std::shared_ptr<const EmojiSet> EmojiSet::shared() {
    std::lock_guard<std::mutex> lock(sharedMutex());
    return sharedSet();
}

std::optional<std::string> EmojiSet::find(const std::u32string& sequence) const {
    const auto found = _pictures.find(withoutPresentation(sequence));
    if (found == _pictures.end()) return std::nullopt;
    return found->second;
}

// `at` must be inside the text. The match's length counts every code point taken in, even when the
// picture found shows only the first of them, so that the caller skips the whole sequence.
std::optional<EmojiSet::Match> EmojiSet::match(const std::u32string& text, size_t at,
                                               const std::function<bool(char32_t)>& hasGlyph) const {
    const char32_t first = text[at];
    if (_starts.count(first) == 0) return std::nullopt;
    const size_t n = text.size();
    size_t end = at + 1;
    if (isRegionalIndicator(first)) {
        // A flag is two indicators, so four in a row make two flags; one left alone is a sequence
        // of length 1.
        if (end < n && isRegionalIndicator(text[end])) ++end;
    } else {
        // A text selector asks for the plain character, whatever pictures the set has.
        if (end < n && text[end] == kTextSelector) return std::nullopt;
        const bool asked = end < n && text[end] == kEmojiSelector;
        if (asked) ++end;
        // With "1" U+FE0F U+20E3 the selector has been passed already, and the keycap brings the
        // length to 3.
        if (first < 0x80) {
            // A digit, "#" or "*" is an emoji only as a keycap.
            if (end >= n || text[end] != kKeycap) return std::nullopt;
            ++end;
        } else if (!asked && _textByDefault.count(first) != 0 && hasGlyph(first)) {
            return std::nullopt;
        }
        if (end < n && isSkinTone(text[end])) ++end;
        while (end < n && isTag(text[end])) ++end;
        // Each round takes a joiner and the code point after it, so three people joined by two
        // joiners grow from 1 to 3 to 5. A joiner that ends the text is left out.
        while (end + 1 < n && text[end] == kJoiner) {
            end += 2;
            if (end < n && text[end] == kEmojiSelector) ++end;
            if (end < n && isSkinTone(text[end])) ++end;
        }
    }
    const std::u32string sequence = text.substr(at, end - at);
    // Pictures are kept without skin tones: one with a tone is never the sequence's own.
    const bool toned = std::any_of(sequence.begin(), sequence.end(), isSkinTone);
    // Tried from the most faithful to the plainest. If U+1F3C3 U+200D U+2642 has no picture but
    // U+1F3C3 has, the latter is returned with length 3 and marked as not exact.
    for (const std::u32string& candidate : {sequence, withoutGender(sequence), std::u32string(1, first)}) {
        if (auto picture = find(candidate)) return Match{end - at, *picture, candidate == sequence && !toned};
    }
    return std::nullopt;
}

}  // namespace engine
