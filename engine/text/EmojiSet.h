#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// The emoji a text can show as pictures: code point sequences mapped to picture files. A
// variant the set lacks (without or with the emoji presentation selector, a skin tone, a
// gendered form) shows the set's picture of its base emoji.
class EmojiSet {
public:
    // Reads a JSON index of name → {"codepoints": "1F9D1 200D 1F373"}; each emoji's picture
    // is `folder + name + extension`. Nothing when the index cannot be read.
    static std::shared_ptr<const EmojiSet> fromIndex(const std::string& indexFile, const std::string& folder,
                                                     const std::string& extension);
    // The set texts are drawn with; none (emoji then draw through the fonts) until set.
    static void setShared(std::shared_ptr<const EmojiSet> set);
    static std::shared_ptr<const EmojiSet> shared();

    struct Match {
        size_t length = 0;    // code points the emoji takes in the text
        std::string picture;  // file name
        bool whole = false;   // the picture is of the whole sequence, not of its base emoji
    };
    // The emoji starting at text[at], or nothing when the set shows none there. A symbol that
    // reads as text unless asked to be an emoji (©, ❤ without U+FE0F) stays text when
    // `hasGlyph` says a font can draw it.
    std::optional<Match> match(const std::u32string& text, size_t at,
                               const std::function<bool(char32_t)>& hasGlyph) const;

    size_t size() const { return _pictures.size(); }

private:
    std::optional<std::string> find(const std::u32string& sequence) const;

    std::unordered_map<std::u32string, std::string> _pictures;  // by sequence without U+FE0F
    std::unordered_set<char32_t> _starts;                       // first code points of sequences
    std::unordered_set<char32_t> _textByDefault;                // listed only with U+FE0F after them
};

}  // namespace engine
