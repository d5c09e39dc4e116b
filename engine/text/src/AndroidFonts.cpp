/*
 * Answers which system font file can draw a character, by walking the parsed family list in order
 * and opening one face of each suitable family to test its coverage. Answers are kept under a
 * mutex, failures included.
 */
#include "engine/text/src/AndroidFonts.h"

#include <fstream>
#include <sstream>

#include "engine/text/Font.h"

namespace engine {

namespace {

// The face a label's bold text is best drawn in: upright, the weight nearest to bold.
const AndroidFontList::Face* boldest(const AndroidFontList::Family& family) {
    const AndroidFontList::Face* best = nullptr;
    // Being italic costs more than the usual weight differences: upright 400 scores 300 and beats
    // italic 700, which scores 1000. On a tie the face listed first stays.
    const auto distance = [](const AndroidFontList::Face& face) { return std::abs(face.weight - 700) + face.italic * 1000; };
    for (const AndroidFontList::Face& face : family.faces) {
        if (best == nullptr || distance(face) < distance(*best)) best = &face;
    }
    return best;
}

bool isEmojiFamily(const AndroidFontList::Family& family) { return family.lang.find("Zsye") != std::string::npos; }

}  // namespace

std::shared_ptr<const FontProvider> AndroidFonts::ofSystem() {
    // An unreadable file leaves the text empty; parse() then returns no families, and fontFor()
    // finds nothing.
    std::ifstream file("/system/etc/fonts.xml");
    std::stringstream xml;
    xml << file.rdbuf();
    return std::make_shared<AndroidFonts>(AndroidFontList::parse(xml.str(), "/system/fonts/"));
}

std::optional<FontFile> AndroidFonts::fontFor(char32_t codepoint, bool colour) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto key = std::make_pair(codepoint, colour);
    if (auto known = _answers.find(key); known != _answers.end()) return known->second;
    // The entry is created empty before the search, so a character that no family covers is
    // remembered as well and not searched for again.
    std::optional<FontFile>& answer = _answers[key];
    for (const AndroidFontList::Family& family : _list.families) {
        if (isEmojiFamily(family) != colour) continue;
        const AndroidFontList::Face* face = boldest(family);
        if (face == nullptr) continue;
        // The size matters little here: the face is opened to test coverage, and the answer is a
        // file without a size.
        const auto font = Font::open(face->file, 16);
        if (font && font->provides(codepoint)) return answer = face->file;
    }
    return answer;
}

}  // namespace engine
